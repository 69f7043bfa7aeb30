/*
 * Turns the way nodes that a level binds into lists of points. OnCreate copies each bound node's
 * children into the public lists once, so children added to a way later don't show up in them.
 */
#include "puzzle/field/PathWay.h"

#include "engine/scene/Binder.h"

using namespace Engine;

namespace Zumblo {
namespace {

WayPoints PointsOf(const Node* way) {
    // A way that the level leaves out gives an empty list, not a null access.
    if (!way) return {};
    const std::vector<Node*> children = way->Children();
    return {children.begin(), children.end()};
}

}  // namespace

void PathWay::Bind(Binder& bind) {
    bind.Optional("leftWay", leftWay);
    bind.Optional("rightWay", rightWay);
    bind.Optional("enemyLeftWay", enemyLeftWay);
    bind.Optional("enemyRightWay", enemyRightWay);
    bind.Optional("bossWay", bossWay);
    bind.Optional("supportPoint", supportPoint);
}

void PathWay::OnCreate() {
    Singleton::OnCreate();
    LeftWayPoints = PointsOf(leftWay);
    RightWayPoints = PointsOf(rightWay);
    EnemyLeftWayPoints = PointsOf(enemyLeftWay);
    EnemyRightWayPoints = PointsOf(enemyRightWay);
    BossWayPoints = PointsOf(bossWay);
}

Vec2 PathWay::SupportPoint() const {
    // The child "StartPoint" is looked up only when no support point was bound.
    return (supportPoint ? *supportPoint : GetNode().At("StartPoint")).Position();
}

}  // namespace Zumblo
