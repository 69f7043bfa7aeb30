/*
 * Counts the ticks of the real-time second down from Interval(), acts when the count runs out, and
 * destroys its own node once Act() answers false.
 */
#include "puzzle/skills/TimedSkill.h"

#include "core/flow/GlobalManager.h"

using Manager::GlobalManager;

namespace Zumblo::Soldier::Skill {

void TimedSkill::Begin(CharaAttr& carrier, int value, float time) {
    character = carrier;
    amount = value;
    countdown = time;
    // Has to follow countdown, which the default Interval() returns.
    tempTime = Interval();
    GlobalManager::Instance()->timeUpdateActionPerRealSec.Add(*this, [this] { Tick(); });
}

void TimedSkill::Tick() {
    // An interval of 2 acts on every second tick, and one of 2.5 on every third, as 0.5 is still
    // above zero.
    if (GetNode().IsDestroyed() || --tempTime > 0) return;
    tempTime = Interval();
    if (!Act()) End();
}

void TimedSkill::End() { GetNode().Destroy(); }

}  // namespace Zumblo::Soldier::Skill
