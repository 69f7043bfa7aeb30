/*
 * Holds what units share: health and its label, slow-down, being held in place, and the walk from
 * way point to way point. Hurt() leads to Dead() when health reaches zero. LeavePlay() gives the
 * borrowed nodes back to the pool and switches the unit off, and OnEnable() resets its flags when
 * it is switched on again.
 */
#include "puzzle/units/CharaAttr.h"

#include "core/ObjectPool.h"
#include "core/ResourceManager.h"
#include "engine/platform/Time.h"
#include "engine/widgets/Label.h"
#include "engine/world/Collider.h"
#include "puzzle/flow/GameManager.h"
#include "puzzle/flow/MainManager.h"
#include "puzzle/reactions/ElementalReaction.h"

using namespace Engine;

namespace Zumblo::Soldier {
namespace {

constexpr float kArrivalDistance = 0.2f;
constexpr float kMinSlowDown = 0.3f;
constexpr Vec2 kSlowDownEffectPosition{0, 0.25f};

void GiveBack(Node* pooled) {
    if (pooled) ObjectPool::Instance().UnSpawn(*pooled, Main::MainManager::Instance()->ResourceParent);
}

}  // namespace

void CharaAttr::OnLoaded() {
    healthText = GetNode().At<Label>("Canvas/HP");
    col = GetNode().Require<Collider>();
}

void CharaAttr::OnEnable() {
    IsDead = IsWalk = isMoving = isReset = false;
    // A factor, with 1 for a unit that is not slowed.
    slowDownValue = 1;
}

void CharaAttr::ShowHealth() { healthText->SetText(std::to_string(NowHealth)); }

void CharaAttr::AddElement(const AttackDamageInfo& damageInfo) {
    GetNode().Require<ElementalReaction>().AddElement(damageInfo);
}

void CharaAttr::Recover(int health) {
    if (!IsInPlay()) return;
    NowHealth = std::min(NowHealth + health, MaxHealth);
    ShowHealth();
}

void CharaAttr::Hurt(int damage) {
    // Also keeps Dead() from running again for a unit that is already dead.
    if (!IsInPlay()) return;
    NowHealth = std::max(NowHealth - damage, 0);
    ShowHealth();
    if (NowHealth == 0) Dead();
}

void CharaAttr::Dead() {
    healthText->SetText("");
    IsDead = true;
    IsWalk = isMoving = false;
    col->SetEnabled(false);
    if (auto* reaction = GetNode().Get<ElementalReaction>()) reaction->HideElementReaction();
}

void CharaAttr::SlowDown(float value, float time) {
    if (isReset) return;
    // Slow-downs add up, but never take the factor below 0.3.
    slowDownValue = std::max(slowDownValue - value, kMinSlowDown);
    // One effect serves all slow-downs that overlap, so it is spawned only if none is showing.
    if (!slowDownEffect) {
        slowDownEffect =
            ObjectPool::Instance().Spawn("SlowDown", Manager::ResourceManager::GetSoldierSkill("SlowDown"),
                                         kSlowDownEffectPosition, GetNode());
        slowDownEffect->name = "SlowDownEffect";
    }
    AfterReal(time, [this, value] {
        // The cap matters where the floor has cut a slow-down short: 0.9 takes the factor from 1
        // to only 0.3, and giving back the full 0.9 would end at 1.2.
        slowDownValue = std::min(slowDownValue + value, 1.0f);
        HideSlowDownEffect();
    });
}

// The pointer is emptied as the node is handed over, so a second call gives nothing back twice.
void CharaAttr::HideSlowDownEffect() { GiveBack(std::exchange(slowDownEffect, nullptr)); }

void CharaAttr::Confinement(float time) {
    if (IsDead) return;
    isMoving = false;
    // Death is looked up when the time is over, since the unit may have died while it was held.
    AfterReal(time, [this] { isMoving = !IsDead; });
}

void CharaAttr::LeavePlay() {
    // From here on SlowDown() does nothing, until OnEnable() clears the flag.
    isReset = true;
    isMoving = false;
    healthText->SetText("");
    GetNode().StartNewLife();
    HideSlowDownEffect();
    GiveBack(std::exchange(model, nullptr));
    GetNode().SetActive(false);
}

void CharaAttr::GoBackwards() {
    // At index 0 there is no earlier way point to be pushed towards.
    if (NowHealth <= 0 || index < 1) return;
    const Vec2 here = GetNode().Position();
    // The direction is normalized, so the push is one unit long however far away the earlier way
    // point is.
    GetNode().SetPosition(here + (positions[index - 1]->Position() - here).Normalized());
}

bool CharaAttr::CanWalk() const { return isMoving && HasWayPoint() && GameManager::Instance()->IsStart(); }

bool CharaAttr::StepTowardsWayPoint(float stepSpeed) {
    const Vec2 goal = positions[index]->Position();
    // MoveTowards() stops at the goal, so a long frame does not carry the unit past it.
    const Vec2 reached = MoveTowards(GetNode().Position(), goal, stepSpeed * Time::Delta());
    GetNode().SetPosition(reached);
    return Distance(reached, goal) <= kArrivalDistance;
}

void CharaAttr::FaceWayPoint(float size) {
    if (!HasWayPoint()) return;
    // The heading is read from the way point's name: one with "Right" in it shows the model as
    // drawn, and any other flips it through a negative width.
    const bool isRight = positions[index]->name.find("Right") != std::string::npos;
    model->SetScale({isRight ? size : -size, size});
}

}  // namespace Zumblo::Soldier
