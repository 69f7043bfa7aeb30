/*
 * Decides what happens when a soldier touches something, by the tag of what it met. Meeting an
 * enemy or the boss only stores AttackTarget and starts the animation; the blows fall later, in
 * AttackEvent, and AttackDone sets the soldier walking again. Damage to the soldier goes through
 * Hurt, which tries the dodge, then the shield, then health. A blow can take either side out of
 * play, so the steps that follow one check IsInPlay again.
 */
#include <fmt/core.h>

#include "engine/motion/Animator.h"
#include "engine/platform/Random.h"
#include "engine/widgets/Label.h"
#include "engine/world/Collider.h"
#include "puzzle/board/ZumbloManager.h"
#include "puzzle/enemies/EnemyCharacter.h"
#include "puzzle/enemies/Projectile.h"
#include "puzzle/field/Portal.h"
#include "puzzle/skills/SkillController.h"
#include "puzzle/units/BattleEffects.h"
#include "puzzle/units/Exchange.h"
#include "puzzle/units/SoldierCharacter.h"
#include "puzzle/units/UnitTags.h"
#include "soldiers/BaseUtils.h"
#include "soldiers/catalogue/SoldierBaseInfo.h"

using namespace Engine;
using Soldier::SkillTriggerTime;

namespace Zumblo::Soldier {
namespace {

constexpr Vec2 kEffectOffset{0, 0.5f};
constexpr float kVampireEffectScale = 0.3f;
constexpr float kRemovalDelay = 1;

}  // namespace

void SoldierCharacter::OnContact(Collider& other) {
    Node& touched = other.GetNode();
    if (touched.tag == UnitTags::kEnemy || touched.tag == UnitTags::kBoss) {
        AttackTarget = touched.Require<CharaAttr>();
        Attack();
    } else if (touched.tag == UnitTags::kPortal) {
        // The portal takes the health that is left, so it is read before the unit is removed.
        touched.Require<Portal>().Hurt(NowHealth);
        ResetModel();
    } else if (touched.tag == UnitTags::kBullet || touched.tag == UnitTags::kThrowingObject) {
        BattleEffects::Show("SoldierHit", GetNode().Position() + kEffectOffset);
        Hurt(touched.Require<Enemy::Projectile>().damage);
    } else if (touched.tag == UnitTags::kTeleportation) {
        Teleport();
    }
}

void SoldierCharacter::Attack() {
    isMoving = IsWalk = false;
    // The target starts its own attack on the same contact.
    AttackTarget->Attack();
    animator->SetTrigger("Attack");
}

void SoldierCharacter::AttackEvent() {
    // The animation may still reach its hit after the soldier has died or been removed.
    if (!IsInBattle()) return;
    AttackTargetDamage();
    // A soldier that has just spent itself on the boss still fires these.
    skillController->ReleaseSkill(SkillTriggerTime::Attack);
    // The soldier may move again from the hit on, but IsWalk stays false until AttackDone.
    if (IsInPlay()) isMoving = true;
    skillController->ReleaseSkill(SkillTriggerTime::Hurt);
    // A beaten enemy's unit soon comes back as another enemy, which the skills must leave alone.
    if (AttackTarget && !AttackTarget->IsInPlay()) AttackTarget = nullptr;
}

void SoldierCharacter::AttackDone() {
    if (IsInBattle()) IsWalk = isMoving = true;
}

void SoldierCharacter::AttackTargetDamage() {
    // The target may have left play between the contact and the hit.
    if (IsDead || !AttackTarget || !AttackTarget->IsInPlay()) return;
    auto& enemy = AttackTarget->GetNode().Require<Enemy::EnemyCharacter>();
    BattleEffects::Show("Clash",
                        Lerp(GetNode().Position(), enemy.GetNode().Position(), 0.5f) + kEffectOffset);
    if (enemy.GetNode().tag == UnitTags::kBoss) {
        enemy.AddElement(GetDamageInfo(NowHealth));
        // The soldier goes without passing through Dead, so its Dead skills are not released here.
        return ResetModel();
    }

    const ::Soldier::ElementalForce own = baseData->elementalForce;
    // Both blows are worked out before either is dealt, so the enemy's loss does not weaken its
    // answer.
    const Exchange blows =
        Exchange::Between(NowHealth, BaseUtils::GetElementRestraintMultiple(own, enemy.ElementalForce),
                          enemy.NowHealth, BaseUtils::GetElementRestraintMultiple(enemy.ElementalForce, own));
    enemy.AddElement(GetDamageInfo(blows.toEnemy));
    // A blow meant to be deadly can still be dodged or absorbed in here.
    Hurt(blows.toSoldier);
    SkillVampire();
}

AttackDamageInfo SoldierCharacter::GetDamageInfo(int damage) {
    // For a damage of 9, a CritDamage of 1.5 gives 13, the fraction being cut off, and AddDamage
    // is ignored. With no CritDamage and an AddDamage of 3 it is 12.
    return {baseData->elementalForce,
            CritDamage > 0 ? static_cast<int>(CritDamage * damage) : damage + AddDamage, this};
}

void SoldierCharacter::Hurt(int damage) {
    if (!IsInPlay()) return;
    // A dodge returns early, so it neither uses up the shield nor brings healing.
    if (DodgeValue >= 1 || (DodgeValue > 0 && Random::Value() <= DodgeValue)) return ShowEffect("SkillDodge");

    // A shield of 5 against 8 absorbs 5 and lets 3 through to health; against 3 it keeps 2 and
    // health is untouched.
    const int absorbed = std::min(shieldValue, damage);
    if (shieldValue > 0) {
        SetShieldValue(-absorbed);
        ShowEffect("SkillShield");
    }
    if (damage > absorbed) CharaAttr::Hurt(damage - absorbed);
    // Healing also follows a hit that the shield took whole. After a deadly hit Recover does
    // nothing.
    if (healingValue > 0) Recover(healingValue);
}

void SoldierCharacter::Recover(int health) {
    if (!IsInPlay()) return;
    CharaAttr::Recover(health);
    ShowEffect("SkillHealth");
}

void SoldierCharacter::SkillVampire() {
    if (!IsInPlay() || SuckBloodValue <= 0) return;
    // Calls the base version, so that only the vampire effect is shown and not the healing one
    // too. The share is of the health left after the exchange, cut to a whole number: 0.2 of 9
    // gives 1.
    CharaAttr::Recover(static_cast<int>(SuckBloodValue * NowHealth));
    ShowEffect("SkillVampire", kVampireEffectScale);
}

void SoldierCharacter::SetShieldValue(int value) {
    if (!IsInPlay()) return;
    shieldValue = std::max(shieldValue + value, 0);
    ShowHealth();
}

void SoldierCharacter::ShowHealth() {
    // With a shield the text carries both numbers: health 12 and shield 5 read as 12(5), the
    // shield in grey.
    if (shieldValue <= 0) return CharaAttr::ShowHealth();
    healthText->SetText(fmt::format("{}<color=#7B7B7B><size=50>({})</size></color>", NowHealth, shieldValue));
}

void SoldierCharacter::Dead() {
    CharaAttr::Dead();
    animator->SetBool("Die", true);
    // The delay leaves the model on the field long enough for its Die animation to be seen, while
    // the soldier quits the battle below at once.
    AfterReal(kRemovalDelay, [this] { ResetModel(); });
    skillController->ReleaseSkill(SkillTriggerTime::Dead);
    ZumbloManager::Instance()->SoldierQuitBattle(this);
}

void SoldierCharacter::ShowEffect(const std::string& name, float scale) const {
    BattleEffects::ShowSkill(name, GetNode().Position() + kEffectOffset, scale);
}

}  // namespace Zumblo::Soldier
