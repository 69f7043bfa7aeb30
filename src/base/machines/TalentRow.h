#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/motion/Tween.h"

namespace Engine {
class Binder;
class Node;
struct Sprite;
}  // namespace Engine
namespace Soldier {
struct TalentData;
}

namespace Factory::Building::ElementMachine {

// The talents on a machine's panel, and the overlay in which a new one is turned over and flies to its slot.
class TalentRow : public Engine::Object {
public:
    using Talents = std::vector<const ::Soldier::TalentData*>;

    void Bind(Engine::Binder& bind);
    void Wire();

    void Show(Talents unlocked);
    // The last of the talents is new. Its slot stays locked until the overlay is through.
    void Unlock(Talents unlocked);

private:
    void ShowSlots(size_t unlockedCount);
    void TurnOver();
    void FlyToSlot();
    // Ends the overlay's last motion, and begins the next.
    Engine::Tween NextMotion();

    // Its children are the slots.
    Engine::Ref<Engine::Node> talentProgress;
    Engine::Ref<Engine::Node> getTalent;
    const Engine::Sprite* talentLockIcon = nullptr;

    Talents talents;
    Engine::Tween motion;
    // Degrees that the icon has turned about its upright axis.
    float turn = 0;
};

}  // namespace Factory::Building::ElementMachine
