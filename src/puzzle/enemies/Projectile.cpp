/*
 * Moves a projectile towards a point and tells the caller when it is near enough.
 */
#include "puzzle/enemies/Projectile.h"

#include "engine/platform/Time.h"
#include "engine/scene/Binder.h"

using namespace Engine;

namespace Zumblo::Enemy {
namespace {

constexpr float kArrivalDistance = 0.5f;

}  // namespace

void Projectile::Bind(Binder& bind) { bind.Field("speed", speed); }

bool Projectile::FlyTowards(Vec2 point) {
    Node& node = GetNode();
    const Vec2 here = node.Position();
    // Tested before the step: from 0.4 away it reports arrival without moving.
    if (Distance(here, point) < kArrivalDistance) return true;
    node.SetRotation((point - here).Angle());
    node.SetPosition(MoveTowards(here, point, speed * Time::Delta()));
    return false;
}

}  // namespace Zumblo::Enemy
