#pragma once

#include "core/types/Direction.h"
#include "core/types/SoldierType.h"
#include "puzzle/units/CharaAttr.h"

namespace Engine {
class Animator;
}
namespace Soldier {
struct SoldierBaseInfo;
}
namespace Zumblo::Block {
class Block;
}

namespace Zumblo::Soldier {

namespace Skill {
class SkillController;
}

// A soldier of a run. It rides on a cell until the cell's row is cleared, drops to the road, and marches on
// the portal. It trades blows with each enemy that it meets, and gives itself up against the boss or the
// portal.
class SoldierCharacter : public CharaAttr {
public:
    // Prepares a pooled unit, which has just been given its model, for one use.
    void Init(SoldierType soldierType);
    // Seats it on a cell, which it then follows.
    void SetBlock(Block::Block& cell);
    // Drops it into battle. If it lands while the run is stopped, it joins when the run goes on.
    void MoveDown();
    bool IsInBattle() const { return stage == Stage::InBattle && IsInPlay(); }

    void OnContact(Engine::Collider& other) override;
    void Attack() override;
    void AttackEvent() override;
    void AttackDone() override;
    void Hurt(int damage) override;
    void Recover(int health) override;
    void Dead() override;
    void ResetModel() override;

    // One exchange of blows with the target.
    void AttackTargetDamage();
    // Adds to the shield, or takes from it.
    void SetShieldValue(int value);
    Direction GetNextPositionDirection() const;

    // What skills give, for this use of the unit. `CritDamage` above 0 multiplies each hit in place of
    // adding `AddDamage`; `healingValue` comes back after each hit taken, and the share `SuckBloodValue` of
    // its health after each exchange.
    int AddDamage = 0;
    float CritDamage = 0;
    int shieldValue = 0;
    int healingValue = 0;
    float DodgeValue = 0;
    float SuckBloodValue = 0;
    // The enemy or the boss that it last met, until it has beaten that one.
    Engine::Ref<CharaAttr> AttackTarget;

private:
    enum class Stage { Waiting, Landed, InBattle };

    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void ShowHealth() override;

    void UpdateInfo();
    int FullHealth() const;
    void LearnSkills();
    void NextWayPoint();
    void Teleport();
    AttackDamageInfo GetDamageInfo(int damage);
    void SkillVampire();
    void ShowEffect(const std::string& name, float scale = 1) const;

    const ::Soldier::SoldierBaseInfo* baseData = nullptr;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Skill::SkillController> skillController;
    Engine::Ref<Block::Block> locationBlock;
    Stage stage = Stage::Waiting;
};

}  // namespace Zumblo::Soldier
