/*
 * Moves a node along a path, corner by corner, and finds the path anew when the ground or the
 * node's place has changed. A request waits for the next update, which plans and then walks; the
 * late update puts the node back on walkable ground.
 */
#include "engine/world/PathAgent.h"

#include "engine/platform/Time.h"
#include "engine/scene/Binder.h"
#include "engine/world/PathGraph.h"
#include "engine/world/PathSearch.h"

namespace Engine {

void PathAgent::Bind(Binder& bind) { bind.Field("speed", speed); }

Vec2 PathAgent::DesiredVelocity() const {
    if (isStopped || !IsUnderWay()) return {};
    return (path[nextCorner] - GetNode().Position()).Normalized() * speed;
}

void PathAgent::OnDisable() {
    isWaiting = false;
    path.clear();
    nextCorner = 0;
}

void PathAgent::OnUpdate() {
    if (std::exchange(isWaiting, false)) {
        // Copied, so that a later change of `destination` has no effect on replanning until a path
        // is asked for again.
        goal = destination;
        Plan();
    }
    if (isStopped || !IsUnderWay()) return;
    // `IsPathSpoilt` reads the next corner, so it may be called only while there is one.
    if (IsPathSpoilt()) Plan();
    Walk(speed * Time::Delta());
}

// After the tweens, so that a push never shows the node inside a wall.
void PathAgent::OnLateUpdate() {
    const PathGraph* graph = PathGraph::Active();
    if (!graph) return;
    const Vec2 position = GetNode().Position();
    const Vec2 ground = graph->Grid().NearestWalkable(position).value_or(position);
    if (ground != position) GetNode().SetPosition(ground);
}

// By a new scan, or by a push that put an obstacle in the way.
bool PathAgent::IsPathSpoilt() const {
    const PathGraph* graph = PathGraph::Active();
    if (!graph) return false;
    const Vec2 position = GetNode().Position();
    // The line is tested only if something else moved the node since the last walk or plan.
    return graph->ScanCount() != plannedScan ||
           (position != walkedTo && !graph->Grid().IsClear(position, path[nextCorner]));
}

void PathAgent::Plan() {
    const PathGraph* graph = PathGraph::Active();
    walkedTo = GetNode().Position();
    path = graph ? FindPath(graph->Grid(), walkedTo, goal) : std::vector{goal};
    plannedScan = graph ? graph->ScanCount() : 0;
    nextCorner = 0;
}

// Spends the distance over as many corners as it reaches. With 3 to go and legs of 2 and 5, it
// passes the first corner and goes 1 towards the second, which stays the next corner.
void PathAgent::Walk(float distance) {
    Vec2 position = GetNode().Position();
    for (; IsUnderWay(); ++nextCorner) {
        const float leg = Distance(position, path[nextCorner]);
        position = MoveTowards(position, path[nextCorner], distance);
        if (leg > distance) break;
        distance -= leg;
    }
    GetNode().SetPosition(position);
    // Read back from the node, as `IsPathSpoilt` compares the two positions exactly.
    walkedTo = GetNode().Position();
}

}  // namespace Engine
