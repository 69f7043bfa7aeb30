#pragma once

#include "engine/platform/DateTime.h"
#include "engine/records/Record.h"

namespace Asset {

// How often the energy bonus was taken on the day on which it was last taken.
struct EnergyData {
    int buyNum = 0;
    Engine::DateTime buyTime;

    void Fields(Engine::Record& record) {
        record.Field("buyNum", buyNum);
        record.Field("buyTime", buyTime);
    }
};

}  // namespace Asset
