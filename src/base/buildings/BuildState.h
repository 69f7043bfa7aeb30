#pragma once

namespace Factory::Building {

// Not for sale yet, for sale, built.
enum class BuildState { Lock, Upgrade, Done };

}  // namespace Factory::Building
