#pragma once

#include "core/Config.h"
#include "engine/records/Record.h"

namespace Factory::Soldier {

// How far one soldier has trained: its level, and the experience gathered towards the next.
struct SoldierExp {
    int level = 1;
    int exp = 0;

    bool IsMax() const { return level >= Config::soldierTrainMaxLevel; }

    void Fields(Engine::Record& record) {
        record.Field("level", level);
        record.Field("exp", exp);
    }
    void OnAfterDeserialize() { level = std::clamp(level, 1, Config::soldierTrainMaxLevel); }
};

}  // namespace Factory::Soldier
