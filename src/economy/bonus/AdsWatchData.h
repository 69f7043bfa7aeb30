#pragma once

#include <string>

#include "engine/records/Record.h"

namespace Ads {

// One day's count of bonuses taken, and of the cumulative tiers claimed for them.
struct AdsWatchData {
    int watchCount = 0;
    int receiveCount = 0;
    // When the day's counting began. It stays text, as one that can't be read only starts a new day.
    std::string watchTime;

    void Fields(Engine::Record& record) {
        record.Field("watchCount", watchCount);
        record.Field("receiveCount", receiveCount);
        record.Field("watchTime", watchTime);
    }
};

}  // namespace Ads
