#pragma once

#include "core/types/SoldierType.h"
#include "engine/records/Record.h"

namespace Soldier {

// How far the player has come with one soldier. Cards and lists point at the collection's own entry.
struct SoldierUpgradeInfo {
    SoldierType type = SoldierType::Rita;
    // 0 until the soldier is unlocked.
    int level = 0;
    int fragmentCount = 0;

    bool IsOwned() const { return level > 0; }

    void Fields(Engine::Record& record) {
        record.Field("type", type);
        record.Field("level", level);
        record.Field("fragmentCount", fragmentCount);
    }
};

}  // namespace Soldier
