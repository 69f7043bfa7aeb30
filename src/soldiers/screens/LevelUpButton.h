#pragma once

#include "engine/base/Ref.h"
#include "soldiers/collection/SoldierUpgradeInfo.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Soldier {

// The look of a button that levels a soldier up or unlocks it. The button stays pressable when it looks
// disabled, so that a press can tell what is missing.
struct LevelUpButton {
    void Show(const SoldierUpgradeInfo& entry) const;

    Engine::Ref<Engine::Image> background;
    Engine::Ref<Engine::Label> caption;
    Engine::Ref<Engine::Label> price;
    // Says what the player lacks.
    Engine::Ref<Engine::Label> missing;
};

}  // namespace Soldier
