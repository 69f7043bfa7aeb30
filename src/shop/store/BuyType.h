#pragma once

namespace Store {

// How a commodity is paid for. `Direct` is taken as it is, and `Ad` goes through the bonus gate.
enum class BuyType { Diamond, Direct, Ad, Coin };

}  // namespace Store
