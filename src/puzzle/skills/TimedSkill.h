#pragma once

#include "puzzle/units/CharaAttr.h"

namespace Zumblo::Soldier::Skill {

// A skill that a unit carries, and that acts every few ticks of the real-time second. Each has a node of its
// own below the carrier, so that several run side by side and all end when the carrier leaves play.
class TimedSkill : public Engine::Component {
public:
    // Does nothing for a unit that is dead or has left play.
    template <class Kind>
    static void Start(CharaAttr& carrier, int value, float time) {
        if (!carrier.IsInPlay()) return;
        TimedSkill& skill = carrier.GetNode().AddChild("TimedSkill").Add<Kind>();
        skill.Begin(carrier, value, time);
    }

protected:
    // The seconds from one act to the next.
    virtual float Interval() const { return countdown; }
    // Answers whether the skill goes on.
    virtual bool Act() = 0;

    Engine::Ref<CharaAttr> character;
    int amount = 0;
    float countdown = 0;

private:
    void Begin(CharaAttr& carrier, int value, float time);
    void Tick();
    void End();
    void OnDisable() override { End(); }

    // Until the next act.
    float tempTime = 0;
};

}  // namespace Zumblo::Soldier::Skill
