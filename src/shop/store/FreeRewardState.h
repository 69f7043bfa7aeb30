#pragma once

#include <string_view>

#include "engine/platform/DateTime.h"

namespace Engine {
class Record;
}

namespace Store {

// The saved record of an offer that is free a few times a day, with a wait between two claims.
struct FreeRewardState {
    // The claims made on the day of `openTime`.
    int count = 0;
    // When the last claim was made, on the game's time.
    Engine::DateTime openTime;

    // What is saved under the key, or a new count from now if the last claim was made on an earlier date.
    static FreeRewardState LoadToday(std::string_view key);
    // Begins a new count from now if the last claim was made on an earlier date, and answers whether it did.
    bool Renew();
    // Counts a claim made now towards today's claims, and saves.
    void Claim(std::string_view key);
    // The seconds that are left of a wait that began with the last claim; 0 before today's first claim.
    float WaitLeft(float wait) const;

    void Fields(Engine::Record& record);
};

}  // namespace Store
