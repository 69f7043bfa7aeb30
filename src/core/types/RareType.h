#pragma once

namespace Soldier {

// How rare a soldier is.
enum class RareType { R, Sr, Ssr };

}  // namespace Soldier
