#pragma once

#include "engine/scene/Component.h"
#include "engine/world/WalkGrid.h"

namespace Engine {

// The ground that path agents walk on: its node's rectangle, less the colliders on the obstacle layers as
// they stood at the last scan. It scans itself on its first frame. One graph is active at a time.
class PathGraph : public Component {
public:
    // Null when there is none.
    static PathGraph* Active();

    void Bind(Binder& bind) override;
    void Scan();
    const WalkGrid& Grid() const { return grid; }
    int ScanCount() const { return scanCount; }

    // In world units.
    float cellSize = 0.5f;
    // How far walkers keep from obstacles. Under half a cell, a thin wall may be missed.
    float clearance = 0.25f;
    int obstacleMask = 0;

protected:
    void OnLoaded() override;
    void OnEnable() override;
    void OnStart() override { Scan(); }

private:
    WalkGrid grid;
    int scanCount = 0;
};

}  // namespace Engine
