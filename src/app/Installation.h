#pragma once

#include "engine/App.h"

// What the game's binary, the test driver and the tests share to start the game.
namespace Boot {

inline constexpr const char* kFirstScene = "Loading";

const char* Version();
// What --help shows. It is a file, so that ./play can show it before anything is built.
std::string Usage();
// With the content and the components of the game filled in.
Engine::AppOptions GameOptions();

}  // namespace Boot
