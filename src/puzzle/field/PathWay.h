#pragma once

#include <vector>

#include "core/Singleton.h"

namespace Zumblo {

// The points of one path in walking order. A unit faces right on its way to one with "Right" in its name.
using WayPoints = std::vector<Engine::Ref<Engine::Node>>;

// The paths of a level: the soldiers' to the portal, the enemies' to the castle and the boss's round. Each
// is the children of one node, and a level leaves out those that it doesn't use.
class PathWay : public Singleton<PathWay> {
public:
    void Bind(Engine::Binder& bind) override;

    // Where the castle's support soldiers appear.
    Engine::Vec2 SupportPoint() const;

    WayPoints LeftWayPoints;
    WayPoints RightWayPoints;
    WayPoints EnemyLeftWayPoints;
    WayPoints EnemyRightWayPoints;
    WayPoints BossWayPoints;

private:
    void OnCreate() override;

    Engine::Ref<Engine::Node> leftWay;
    Engine::Ref<Engine::Node> rightWay;
    Engine::Ref<Engine::Node> enemyLeftWay;
    Engine::Ref<Engine::Node> enemyRightWay;
    Engine::Ref<Engine::Node> bossWay;
    Engine::Ref<Engine::Node> supportPoint;
};

}  // namespace Zumblo
