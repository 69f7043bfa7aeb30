#pragma once

#include "engine/base/Math.h"
#include "engine/records/Record.h"

namespace Zumblo {

// One occupied cell of the board in a checkpoint.
struct TempBlockInfo {
    // The column and the row.
    int x = 0;
    int y = 0;
    bool isSoldier = false;
    // In the world.
    Engine::Vec2 position;

    void Fields(Engine::Record& record) {
        record.Field("x", x);
        record.Field("y", y);
        record.Field("isSoldier", isSoldier);
        record.Field("position", position);
    }
};

}  // namespace Zumblo
