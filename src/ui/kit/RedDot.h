#pragma once

#include "engine/scene/Component.h"

namespace Ui {

// A badge that shows while anything is counted on it. The count never goes below 0.
class RedDot : public Engine::Component {
public:
    void Add(int change) { SetCount(count + change); }
    void SetCount(int value) {
        count = std::max(value, 0);
        GetNode().SetActive(count > 0);
    }
    int Count() const { return count; }

private:
    int count = 0;
};

}  // namespace Ui
