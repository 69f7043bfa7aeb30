#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

// Walks its node to a destination over the active `PathGraph`, or straight there when there is none. While
// it is enabled it keeps the node on walkable ground, whatever else moves it. Agents don't avoid one
// another. Disabling one forgets its path.
class PathAgent : public Component {
public:
    void Bind(Binder& bind) override;

    // Asks for a path to `destination`. The agent's next frame finds it, from where the node stands then.
    void SearchPath() { isWaiting = true; }
    bool IsWaitingForPath() const { return isWaiting; }
    bool HasPath() const { return !path.empty(); }
    bool HasReachedEndOfPath() const { return HasPath() && nextCorner == path.size(); }
    // Zero when it is stopped or has nowhere to go.
    Vec2 DesiredVelocity() const;

    // World units per second of game time.
    float speed = 3;
    // One that can't be reached stands for the nearest place that can.
    Vec2 destination;
    // Holds the agent where it is, and keeps its path.
    bool isStopped = false;

protected:
    void OnDisable() override;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;

    bool IsUnderWay() const { return nextCorner < path.size(); }
    bool IsPathSpoilt() const;
    void Plan();
    void Walk(float distance);

    bool isWaiting = false;
    std::vector<Vec2> path;
    size_t nextCorner = 0;
    // The destination and the graph's scan that the path was found for.
    Vec2 goal;
    int plannedScan = 0;
    // Where the agent itself last left the node.
    Vec2 walkedTo;
};

}  // namespace Engine
