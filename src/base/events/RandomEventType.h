#pragma once

namespace Factory::GameEvent {

// Each name is also the animator trigger of the event's button and the end of its terms.
enum class RandomEventType { InvestorMoney };

}  // namespace Factory::GameEvent
