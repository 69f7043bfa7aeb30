#include <fmt/core.h>

#include "engine/motion/Animator.h"
#include "engine/platform/Random.h"
#include "engine/widgets/Label.h"
#include "engine/world/Collider.h"
#include "puzzle/board/ZumbloManager.h"
#include "puzzle/enemies/EnemyCharacter.h"
#include "puzzle/enemies/Projectile.h"
#include "puzzle/field/Portal.h"
#include "puzzle/units/BattleEffects.h"
#include "puzzle/units/Exchange.h"
#include "puzzle/units/SoldierCharacter.h"
#include "puzzle/units/UnitTags.h"
#include "soldiers/BaseUtils.h"
#include "soldiers/catalogue/SoldierBaseInfo.h"

using namespace Engine;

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
    AttackTarget->Attack();
    animator->SetTrigger("Attack");
}

void SoldierCharacter::AttackEvent() {
    if (!IsInBattle()) return;
    AttackTargetDamage();
    if (IsInPlay()) isMoving = true;
}

void SoldierCharacter::AttackDone() {
    if (IsInBattle()) IsWalk = isMoving = true;
}

void SoldierCharacter::AttackTargetDamage() {
    if (!IsInPlay() || !AttackTarget || !AttackTarget->IsInPlay()) return;
    auto& enemy = AttackTarget->GetNode().Require<Enemy::EnemyCharacter>();
    BattleEffects::Show("Clash",
                        Lerp(GetNode().Position(), enemy.GetNode().Position(), 0.5f) + kEffectOffset);
    if (enemy.GetNode().tag == UnitTags::kBoss) {
        enemy.AddElement(GetDamageInfo(NowHealth));
        return ResetModel();
    }

    const ::Soldier::ElementalForce own = baseData->elementalForce;
    const Exchange blows =
        Exchange::Between(NowHealth, BaseUtils::GetElementRestraintMultiple(own, enemy.ElementalForce),
                          enemy.NowHealth, BaseUtils::GetElementRestraintMultiple(enemy.ElementalForce, own));
    enemy.AddElement(GetDamageInfo(blows.toEnemy));
    Hurt(blows.toSoldier);
    SkillVampire();
}

AttackDamageInfo SoldierCharacter::GetDamageInfo(int damage) {
    return {baseData->elementalForce,
            CritDamage > 0 ? static_cast<int>(CritDamage * damage) : damage + AddDamage, this};
}

void SoldierCharacter::Hurt(int damage) {
    if (!IsInPlay()) return;
    if (DodgeValue >= 1 || (DodgeValue > 0 && Random::Value() <= DodgeValue)) return ShowEffect("SkillDodge");

    const int absorbed = std::min(shieldValue, damage);
    if (shieldValue > 0) {
        SetShieldValue(-absorbed);
        ShowEffect("SkillShield");
    }
    if (damage > absorbed) CharaAttr::Hurt(damage - absorbed);
    if (healingValue > 0) Recover(healingValue);
}

void SoldierCharacter::Recover(int health) {
    if (!IsInPlay()) return;
    CharaAttr::Recover(health);
    ShowEffect("SkillHealth");
}

void SoldierCharacter::SkillVampire() {
    if (!IsInPlay() || SuckBloodValue <= 0) return;
    CharaAttr::Recover(static_cast<int>(SuckBloodValue * NowHealth));
    ShowEffect("SkillVampire", kVampireEffectScale);
}

void SoldierCharacter::SetShieldValue(int value) {
    if (!IsInPlay()) return;
    shieldValue = std::max(shieldValue + value, 0);
    ShowHealth();
}

void SoldierCharacter::ShowHealth() {
    if (shieldValue <= 0) return CharaAttr::ShowHealth();
    healthText->SetText(fmt::format("{}<color=#7B7B7B><size=50>({})</size></color>", NowHealth, shieldValue));
}

void SoldierCharacter::Dead() {
    CharaAttr::Dead();
    animator->SetBool("Die", true);
    AfterReal(kRemovalDelay, [this] { ResetModel(); });
    ZumbloManager::Instance()->SoldierQuitBattle(this);
}

void SoldierCharacter::ShowEffect(const std::string& name, float scale) const {
    BattleEffects::ShowSkill(name, GetNode().Position() + kEffectOffset, scale);
}

}  // namespace Zumblo::Soldier
