/*
 * Keeps one bit for each kind of hold in a shared service and derives the time scale from all of
 * them after a change.
 */
#include "core/flow/TimeHolds.h"

#include <bitset>

#include "engine/base/Service.h"
#include "engine/platform/Time.h"

namespace Manager {
namespace {

// Dialogue must stay the last value of TimeHold: it is 5, which gives 6 bits.
constexpr size_t kHoldCount = static_cast<size_t>(TimeHold::Dialogue) + 1;

struct Holds {
    std::bitset<kHoldCount> held;
};

size_t Bit(TimeHold hold) { return static_cast<size_t>(hold); }

void Set(TimeHold hold, bool isHeld) {
    std::bitset<kHoldCount>& held = Engine::Service<Holds>().held;
    held.set(Bit(hold), isHeld);
    Engine::Time::SetScale(held.any() ? 0 : 1);
}

}  // namespace

void TimeHolds::Hold(TimeHold hold) { Set(hold, true); }
void TimeHolds::Release(TimeHold hold) { Set(hold, false); }
bool TimeHolds::IsHeld(TimeHold hold) { return Engine::Service<Holds>().held.test(Bit(hold)); }

void TimeHolds::ReleaseRun() {
    const bool isTelling = IsHeld(TimeHold::Dialogue);
    Engine::Service<Holds>().held.reset();
    // Even when this clears the bit, the call is needed: reset alone leaves the time scale as it
    // was.
    Set(TimeHold::Dialogue, isTelling);
}

}  // namespace Manager
