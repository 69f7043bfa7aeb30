#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine
namespace Soldier {
struct ElementRestraintInfo;
}

namespace Map {

// A row of the strategy dialog: how soldiers of one element fare on the level.
class StrategyItem : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

    void Init(const Soldier::ElementRestraintInfo& info);

private:
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Label> title;
    Engine::Ref<Engine::Label> damageNum;
};

}  // namespace Map
