#pragma once

#include "engine/scene/Node.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Soldier {

struct SoldierUpgradeInfo;

// Shows a soldier's fragments against the need of its next level: the count, a bar where there is one, and
// an arrow in place of the fragment icon once they suffice. Its owner binds the parts.
struct FragmentGauge {
    Engine::Ref<Engine::Label> text;
    Engine::Ref<Engine::Image> fill;
    Engine::Ref<Engine::Node> icon;
    Engine::Ref<Engine::Node> arrow;

    void Show(const SoldierUpgradeInfo& entry) const;
    void ShowEmpty() const { Show(0, 0); }
    void Show(int held, int need) const;
};

}  // namespace Soldier
