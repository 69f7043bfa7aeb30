#pragma once

namespace Zumblo {

// Why a run was lost: the board overflowed, or the castle fell. Nothing runs out of time.
enum class FailType { Full, Enemy, TimeOut };

}  // namespace Zumblo
