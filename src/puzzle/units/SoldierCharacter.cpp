/*
 * Carries a soldier from its seat on a cell through the drop to its march and its removal. The
 * stage drives this: Waiting while it sits and falls, Landed when the drop ends, InBattle once
 * UpdateInfo finds the run started. Init has to come first, because it sets the baseData, model
 * and animator that the later steps use. In battle, OnUpdate moves the unit from one way point to
 * the next, and ResetModel ends this use of it.
 */
#include "puzzle/units/SoldierCharacter.h"

#include "base/team/SoldierList.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "engine/world/Collider.h"
#include "puzzle/board/Block.h"
#include "puzzle/board/ZumbloManager.h"
#include "puzzle/flow/GameManager.h"
#include "puzzle/level/LevelManager.h"
#include "puzzle/skills/SkillController.h"
#include "puzzle/talents/TalentManager.h"
#include "puzzle/units/BattleEffects.h"
#include "soldiers/SoldierManager.h"

// A soldier's way from the pool to the road and back. Its fighting is in SoldierCharacterCombat.cpp.

using namespace Engine;
using Soldier::SoldierManager;
using Zumblo::Level::LevelManager;

namespace Zumblo::Soldier {
namespace {

constexpr float kSeatedSize = 0.33f;
constexpr Vec2 kSeatedModelPosition{0, 0.28f};
constexpr Vec2 kSeatFromCell{0, -0.4f};
constexpr float kBattleSize = 0.5f;
constexpr Vec2 kBattleModelPosition{0, 0.45f};
constexpr float kDropTime = 1;
// The first column of the board's right half.
constexpr int kMiddleColumn = 5;
constexpr float kStepInwards = 0.5f;

// Under BothPath the half of the board decides: with LeftX at 0, an x of 4.9 takes the left way
// points and 5 the right. In the other modes x plays no part.
const WayPoints& PathFrom(float x) {
    const WalkingPath mode = LevelManager::Instance()->WalkingPath;
    const bool isLeft = mode == WalkingPath::BothPath ? x < ZumbloManager::Instance()->LeftX() + kMiddleColumn
                                                      : mode == WalkingPath::LeftPath;
    return isLeft ? PathWay::Instance()->LeftWayPoints : PathWay::Instance()->RightWayPoints;
}

}  // namespace

void SoldierCharacter::OnCreate() { skillController = GetNode().Require<Skill::SkillController>(); }

void SoldierCharacter::Init(SoldierType soldierType) {
    baseData = SoldierManager::Instance()->GetSoldierBaseData(soldierType);
    stage = Stage::Waiting;
    AddDamage = shieldValue = healingValue = 0;
    CritDamage = DodgeValue = SuckBloodValue = 0;
    AttackTarget = nullptr;

    model = GetNode().At("Model");
    // The negative x scale mirrors the model.
    model->SetScale({-kSeatedSize, kSeatedSize});
    model->SetLocalPosition(kSeatedModelPosition);
    animator = model->Require<Animator>();
    animator->SetEnabled(false);
    // The collider stays off until UpdateInfo, so a seated or falling soldier touches nothing on
    // the field.
    col->SetEnabled(false);
}

void SoldierCharacter::SetBlock(Block::Block& cell) {
    locationBlock = cell;
    GetNode().SetPosition(cell.GetNode().Position() + kSeatFromCell);
}

// In the late step, so that the soldier is drawn on its cell in the very frame in which the cell moves.
void SoldierCharacter::OnLateUpdate() {
    if (locationBlock) GetNode().SetPosition(locationBlock->GetNode().Position() + kSeatFromCell);
}

void SoldierCharacter::MoveDown() {
    const LevelManager& level = *LevelManager::Instance();
    Node& unit = GetNode();
    // The cell has to be let go before the drop, or OnLateUpdate would pull the unit back to its
    // seat during the fall.
    locationBlock = nullptr;
    animator->SetEnabled(true);
    model->SetLocalPosition(kBattleModelPosition);
    if (level.WalkingPath == WalkingPath::BothPath) {
        const Vec2 here = unit.Position();
        unit.SetPosition({here.x + (here.x < kMiddleColumn ? kStepInwards : -kStepInwards), here.y});
    }
    // The fall and the growth run side by side. The sign of the x scale is kept, so a mirrored
    // model goes from -0.33 to -0.5 instead of flipping over on the way.
    Tweens::Sequence(*this)
        .Append(Tweens::WorldMoveY(unit, level.SoldierCreatePointY, kDropTime))
        .Join(Tweens::Scale(*model, {std::copysign(kBattleSize, model->Scale().x), kBattleSize}, kDropTime))
        .OnComplete([this] {
            // Landed has to be set before UpdateInfo, which moves the stage on to InBattle. Set
            // afterwards, it would overwrite that and make OnUpdate prepare the unit a second
            // time.
            stage = Stage::Landed;
            UpdateInfo();
            SoldierManager::Instance()->MoveDownAudio();
            BattleEffects::Show("SoldierLand", GetNode().Position());
        });
}

void SoldierCharacter::UpdateInfo() {
    // Leaves the stage at Landed while the run is stopped, so that OnUpdate tries again on the
    // next frame.
    if (!GameManager::Instance()->IsStart()) return;
    stage = Stage::InBattle;
    NowHealth = MaxHealth = FullHealth();
    ShowHealth();
    speed = baseData->speed;
    positions = PathFrom(GetNode().Position().x);
    index = 0;
    isMoving = IsWalk = true;
    FaceWayPoint(kBattleSize);
    col->SetEnabled(true);
    // Skills are learned before Born is released, and both wait until health, speed and path are
    // set, since a skill may use them.
    LearnSkills();
    skillController->ReleaseSkill(::Soldier::SkillTriggerTime::Born);
    ZumbloManager::Instance()->SoldierJoinBattle(*this);
}

void SoldierCharacter::LearnSkills() {
    const int level = SoldierManager::Instance()->GetSoldierUpgradeData(baseData->type).level;
    skillController->Reset();
    for (int i = 0; i < std::ssize(baseData->soldierSkills); ++i) {
        if (baseData->IsSkillUnlock(i, level)) skillController->SkillInit(baseData->soldierSkills[i]);
    }
}

int SoldierCharacter::FullHealth() const {
    const int level = SoldierManager::Instance()->GetSoldierUpgradeData(baseData->type).level;
    const int base = baseData->NowMaxHealth(level) +
                     Factory::Soldier::SoldierList::Instance()->TrainingBonus(baseData->type);
    // Each share is taken of the same base and rounded up by itself: a base of 55 with two shares
    // of 0.1 gives 55 + 6 + 6 = 67, not 66.
    const auto bonus = [base](float share) { return static_cast<int>(std::ceil(share * base)); };
    const float talent =
        Talent::TalentManager::Instance()->TalentDictionary[Talent::TalentType::AttackPowerIncreased];
    return base + bonus(talent) + bonus(ZumbloManager::Instance()->DeleteLineAddHealth());
}

void SoldierCharacter::OnUpdate() {
    if (stage == Stage::Landed) UpdateInfo();
    if (!IsInBattle()) return;
    animator->SetBool("Walk", IsWalk);
    if (CanWalk() && StepTowardsWayPoint(speed)) NextWayPoint();
}

void SoldierCharacter::NextWayPoint() {
    ++index;
    // Walking off the end of the path removes the soldier without a death.
    if (!HasWayPoint()) return ResetModel();
    FaceWayPoint(kBattleSize);
}

void SoldierCharacter::Teleport() {
    BattleEffects::Show("Teleport", GetNode().Position());
    NextWayPoint();
    // NextWayPoint may have run out of points and removed the unit; index would then be past the
    // end of positions.
    if (isReset) return;
    GetNode().SetPosition(positions[index]->Position());
    BattleEffects::Show("Teleport", GetNode().Position());
}

Direction SoldierCharacter::GetNextPositionDirection() const {
    // The index can equal the size after the last point, so it is clamped to that point. An empty
    // path makes at() throw.
    const Node& goal = *positions.at(std::min<size_t>(index, positions.size() - 1));
    const Vec2 heading = (goal.Position() - GetNode().Position()).Normalized();
    // Sideways wins when both parts round to 1: a heading of (0.7, 0.7) is Right, while (0.3,
    // -0.95) is Down.
    if (const int x = RoundToInt(heading.x)) return x < 0 ? Direction::Left : Direction::Right;
    return RoundToInt(heading.y) < 0 ? Direction::Down : Direction::Up;
}

void SoldierCharacter::ResetModel() {
    if (isReset) return;
    // Putting the model away resets its pose and its parameters.
    animator->SetEnabled(true);
    // Only a soldier removed while still seated has a cell here. The cell's pointer back is
    // cleared too, so that it does not keep a unit that returns to the pool.
    if (locationBlock) std::exchange(locationBlock, nullptr)->SoldierCharacter = nullptr;
    // After a death this is the second call for the same soldier, as Dead has already made one.
    ZumbloManager::Instance()->SoldierQuitBattle(this);
    LeavePlay();
}

}  // namespace Zumblo::Soldier
