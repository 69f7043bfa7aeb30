#pragma once

#include "engine/scene/Component.h"
#include "puzzle/talents/TalentInfo.h"

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine

namespace Zumblo::Talent {

// A card of the talent picker.
class TalentItem : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

    // `total` is what the run's picks of this type add up to so far.
    void UpdateInfo(const TalentInfo& talent, float total, const Engine::Sprite* background);

    Engine::Ref<Engine::Button> getBtn;

private:
    Engine::Ref<Engine::Image> bg;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Label> contentText;
};

}  // namespace Zumblo::Talent
