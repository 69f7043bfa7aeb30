/*
 * Shows a randomly chosen message and keeps it at a target node's position.
 */
#include "base/soldiers/SoldierLeave.h"

#include "engine/platform/Random.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Label.h"

using namespace Engine;

namespace Factory::Character {
namespace {

constexpr int kMessageCount = 3;

}  // namespace

void SoldierLeave::Bind(Binder& bind) { bind.Field("messageText", messageText); }

void SoldierLeave::Init(Node& target) {
    barPoint = target;
    messageText->SetTerm("factory/tip/SoldierLeave" + std::to_string(Random::Range(0, kMessageCount)));
}

void SoldierLeave::Remove() { GetNode().SetActive(false); }

void SoldierLeave::OnLateUpdate() {
    // Only the position is copied. As a child of the soldier, the bubble would be mirrored
    // whenever Face flips the node.
    if (barPoint) GetNode().SetPosition(barPoint->Position());
}

}  // namespace Factory::Character
