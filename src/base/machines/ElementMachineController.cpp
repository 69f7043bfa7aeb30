/*
 * Runs one machine that gives soldiers their element, along with its two upgrade tracks. OnCreate
 * joins the fixed figures from WorksData with the saved levels, and damage, critical rate, prices
 * and talents are all derived from those. ProjectStart treats one soldier and then tells the queue
 * that it is done. Each change of state or level is saved at once.
 */
#include "base/machines/ElementMachineController.h"

#include "base/buildings/WorksData.h"
#include "base/machines/ElementMachineManager.h"
#include "base/soldiers/SoldierController.h"
#include "base/team/SoldierList.h"
#include "core/save/Key.h"
#include "core/save/LocalData.h"
#include "core/save/SavedRecord.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Binder.h"
#include "soldiers/BaseUtils.h"
#include "soldiers/catalogue/SoldierData.h"

using namespace Engine;
using ::Soldier::SoldierData;

namespace Factory::Building::ElementMachine {
namespace {

constexpr float kBreakthroughFactor = 1.5f;
constexpr float kRestSeconds = 1;
constexpr Vec2 kSmokePoint{0, -1.5f};
constexpr Vec2 kProgressOffset{0, 3};

// Level 1 costs the plain price, and each further level multiplies it once. A price of 100 with a
// factor of 2 costs 400 at level 3.
BigDecimal PriceAt(BigDecimal price, const BigDecimal& factor, int level) {
    for (int i = 1; i < level; ++i) price *= factor;
    return price;
}

}  // namespace

void ElementMachineController::Bind(Binder& bind) {
    BuildingSite::Bind(bind);
    bind.Field("buildState", upgradeData.buildState);
    bind.Field("soldierHandlePoint", soldierHandlePoint);
    bind.Field("soldierQueue", soldierQueue);
}

void ElementMachineController::OnCreate() {
    baseData = &WorksData::Current().GetMachine(BuildingId());
    // Without a saved record upgradeData stays as it is, which keeps the build state that Bind put
    // there.
    upgradeData = GameData::LoadRecord<ElementMachineUpgradeData>(Key::ElementMachine + BuildingId())
                      .value_or(upgradeData);
    upgradeData.damageLevel = std::max(upgradeData.damageLevel, 1);
    // The first level is 1, so lower saved values are raised to it. The clamp needs a maximum of
    // at least 1.
    upgradeData.criticalHitLevel = std::clamp(upgradeData.criticalHitLevel, 1, baseData->criticalHitMaxLevel);
}

void ElementMachineController::OnStart() {
    if (IsDone()) ShowBuiltState();
    if (State() == BuildState::Upgrade) ShowLockState();
}

void ElementMachineController::SetBuildState(BuildState state) {
    upgradeData.buildState = state;
    SaveData();
}

// Only levels above the first add damage, and breakthroughs multiply the whole sum. A base of 10
// with an addition of 2 gives 10 at level 1 and 14 at level 3, before breakthroughs.
BigDecimal ElementMachineController::SoldierDamage() const {
    if (!IsDone()) return 0;
    const float addition = baseData->damageAddition * static_cast<float>(upgradeData.damageLevel - 1);
    return (baseData->damage + addition) * BreakthroughMultiple();
}

float ElementMachineController::SoldierCriticalHitRate() const {
    // Unlike damage, the first level already counts, so a newly built machine has one addition.
    return IsDone() ? baseData->criticalHitAddition * static_cast<float>(upgradeData.criticalHitLevel) : 0;
}

SoldierType ElementMachineController::CurrentSoldierType() const {
    return Soldier::SoldierList::Instance()->GetTabSoldier(ElementalForce());
}

const Template* ElementMachineController::CurrentSoldierModel() const {
    return SoldierData::Current().GetSoldierBaseData(CurrentSoldierType())->GetPrefab();
}

// Kept after the first request, so the multiplication over all levels isn't repeated each time the
// price is read.
const BigDecimal& ElementMachineController::CurUpgradeDamagePrice() {
    if (!curUpgradeDamagePrice) {
        curUpgradeDamagePrice = PriceAt(baseData->damageUpgradePrice, baseData->damageUpgradePriceMultiple,
                                        upgradeData.damageLevel);
    }
    return *curUpgradeDamagePrice;
}

const BigDecimal& ElementMachineController::CurUpgradeCriticalHitPrice() {
    if (!curUpgradeCriticalHitPrice) {
        curUpgradeCriticalHitPrice =
            PriceAt(baseData->criticalHitUpgradePrice, baseData->criticalHitUpgradePriceMultiple,
                    upgradeData.criticalHitLevel);
    }
    return *curUpgradeCriticalHitPrice;
}

void ElementMachineController::UpgradeDamageLevel() {
    // The price has to be raised before the level. If nothing is cached, CurUpgradeDamagePrice
    // works from the present level, and with the level already raised the factor would be applied
    // once too often.
    curUpgradeDamagePrice = CurUpgradeDamagePrice() * baseData->damageUpgradePriceMultiple;
    ++upgradeData.damageLevel;
    SaveData();
}

void ElementMachineController::UpgradeCriticalHitLevel() {
    // The step onto the last level needs no new price, as nothing is left to buy. With a maximum
    // of 10, going from 8 to 9 updates the price and going from 9 to 10 doesn't. Call this only
    // below the maximum.
    if (upgradeData.criticalHitLevel + 1 < baseData->criticalHitMaxLevel) {
        curUpgradeCriticalHitPrice = CurUpgradeCriticalHitPrice() * baseData->criticalHitUpgradePriceMultiple;
    }
    ++upgradeData.criticalHitLevel;
    SaveData();
}

// Follows from the level alone, so play and a reload always agree.
int ElementMachineController::BreakthroughCount() const {
    // Counts the entries of levelGroup that the damage level has reached, which requires them in
    // ascending order. If they were 10, 25 and 50, level 25 would give 2.
    return static_cast<int>(std::ranges::upper_bound(BaseUtils::levelGroup, upgradeData.damageLevel) -
                            BaseUtils::levelGroup.begin());
}

// Two breakthroughs multiply the damage by 1.5 * 1.5 = 2.25.
float ElementMachineController::BreakthroughMultiple() const {
    float multiple = 1;
    for (int i = BreakthroughCount(); i > 0; --i) multiple *= kBreakthroughFactor;
    return multiple;
}

std::vector<const ::Soldier::TalentData*> ElementMachineController::UnlockedTalents() const {
    // Each breakthrough unlocks the next talent in the list, and those beyond its end unlock none.
    const int count = std::min(BreakthroughCount(), static_cast<int>(baseData->talentInfos.size()));
    std::vector<const ::Soldier::TalentData*> talents;
    talents.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        talents.push_back(SoldierData::Current().GetTalentInfo(baseData->talentInfos[i]));
    return talents;
}

void ElementMachineController::ProjectStart(Character::SoldierController& soldierController) {
    // The machine node comes from ShowBuiltState, so a soldier can be treated only once that has
    // run.
    machine->Require<Animator>().SetTrigger(EnumName(ElementalForce()));
    curProgress.Start(soldierHandlePoint->Position() + kProgressOffset,
                      static_cast<float>(baseData->handleTime), [this, soldier = Ref(soldierController)] {
                          // Damage and critical rate are read when the treatment ends, so an
                          // upgrade or boost gained meanwhile still counts.
                          soldier->ChangeElementModel(
                              SoldierDamage() * GameData::LocalData::FactoryAttackMultiple(),
                              SoldierCriticalHitRate());
                          // The queue hears of it a second after the soldier has changed, which
                          // leaves a pause before it moves on.
                          AfterReal(kRestSeconds, [this] { soldierQueue->ProjectComplete(); });
                      });
}

void ElementMachineController::ShowBuiltState() {
    machine = Erect("Machine/" + EnumName(ElementalForce()), kSmokePoint);
}

void ElementMachineController::OpenPanel() { ElementMachineManager::Instance()->OpenDetail(BuildingId()); }

void ElementMachineController::OfferNextBuilding() {
    ElementMachineManager::Instance()->UnlockNextLevelElement();
}

void ElementMachineController::SaveData() const {
    // The building's id is part of the key, so each machine keeps its own record.
    GameData::SaveRecord(Key::ElementMachine + BuildingId(), upgradeData);
}

}  // namespace Factory::Building::ElementMachine
