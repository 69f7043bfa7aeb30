/*
 * Keeps a grid of the walkable ground, and the one slot through which agents find it. A scan
 * builds the grid anew from the obstacles' present shapes.
 */
#include "engine/world/PathGraph.h"

#include "engine/base/ContentError.h"
#include "engine/base/Service.h"
#include "engine/scene/Binder.h"
#include "engine/world/Physics.h"

namespace Engine {

PathGraph* PathGraph::Active() {
    // The slot still names a graph that was disabled, hence the second check.
    PathGraph* graph = Service<Ref<PathGraph>>();
    return graph && graph->IsActive() ? graph : nullptr;
}

void PathGraph::Bind(Binder& bind) {
    bind.Field("cellSize", cellSize);
    bind.Field("clearance", clearance);
    bind.Field("obstacleMask", obstacleMask);
}

void PathGraph::OnLoaded() {
    // The grid divides by it to count its cells.
    if (cellSize <= 0) throw ContentError("a PathGraph's cellSize must be above 0");
}

void PathGraph::OnEnable() { Service<Ref<PathGraph>>() = this; }

void PathGraph::Scan() {
    std::vector<Shape> obstacles;
    for (const Collider* collider : Physics::OnLayers(obstacleMask))
        obstacles.push_back(collider->WorldShape());
    grid = WalkGrid(GetNode().WorldRect(), cellSize, obstacles, clearance);
    // Agents compare this count with the one they planned for, and replan when it differs.
    ++scanCount;
}

}  // namespace Engine
