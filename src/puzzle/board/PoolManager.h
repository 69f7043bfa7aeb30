#pragma once

#include <set>

#include "core/Singleton.h"

namespace Engine {
struct Template;
}

namespace Zumblo::Pool {

// Spawns a level's pieces, loose cells and projectiles under its own node, gives spent pieces back to the
// pool once a minute, and empties its pools when the level goes.
class PoolManager : public Singleton<PoolManager> {
public:
    Engine::Node& Spawn(const Engine::Template& source);
    // Takes every piece off the board.
    void UnSpawnZumbloBlocks();
    // The loose cells too.
    void UnSpawnAllBlocks();

private:
    void OnStart() override { ScheduleRecycling(); }
    void OnDestroy() override;
    void ScheduleRecycling();

    std::set<std::string> names;
};

}  // namespace Zumblo::Pool
