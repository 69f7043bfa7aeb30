#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"

namespace Ui {

// Shows the pop-ups that appear on their own one after another, with a breath between them.
class PopupQueue : public Engine::Object {
public:
    void Add(Engine::Callback opener, int index);
    void Done();

private:
    void OpenDialog();

    std::vector<Engine::Callback> dialogList;
    bool isOpenDialog = false;
};

}  // namespace Ui
