#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "drive/Driver.h"
#include "engine/platform/PreferenceValue.h"
#include "support/TempFolder.h"

// A device of its own for a round of play: a new save, and a driver seeded for the round.
class Device {
public:
    explicit Device(std::uint64_t seed);

    // Runs a command a line and answers the last one's value as text. A failing command throws, with its
    // line and error.
    std::string Do(std::string_view script);
    // Every entry of the save, while the game runs or between launches.
    Engine::PreferenceMap Entries();

    TempFolder folder;
    Drive::Driver driver;
};
