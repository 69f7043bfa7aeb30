#pragma once

namespace Zumblo {

// The kind of a piece. Its value is also that of the talent which seats more soldiers on that kind.
enum class ZumbloType { I, J, L, O, S, T, Z };

}  // namespace Zumblo
