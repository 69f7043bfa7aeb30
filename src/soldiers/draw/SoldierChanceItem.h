#pragma once

#include "core/types/SoldierType.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine
namespace Soldier {
struct SoldierBaseInfo;
}

namespace Store::Draw {

// One soldier in the list of a box's odds. A tap shows what the soldier can become.
class SoldierChanceItem : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

    // `share` is from 0 to 1.
    void Init(const Soldier::SoldierBaseInfo& baseInfo, float share);

private:
    void OnCreate() override;

    Engine::Ref<Engine::Button> openDetailBtn;
    Engine::Ref<Engine::Image> bg;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Image> element;
    Engine::Ref<Engine::Image> rare;
    Engine::Ref<Engine::Label> chance;
    SoldierType soldier = SoldierType::Rita;
};

}  // namespace Store::Draw
