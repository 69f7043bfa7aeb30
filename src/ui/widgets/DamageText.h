#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace Ui {

// The labels of one floating damage number.
class DamageText : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;
    void ChangeDamageText(const std::string& text);

private:
    std::vector<Engine::Ref<Engine::Label>> damageTextList;
};

}  // namespace Ui
