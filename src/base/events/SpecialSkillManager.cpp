/*
 * Sets up three boosts and opens and closes their dialog, leaving the timing, saving and display
 * to Boost.
 */
#include "base/events/SpecialSkillManager.h"

#include "core/save/Key.h"
#include "core/save/LocalData.h"
#include "engine/scene/Binder.h"
#include "ui/kit/Dialog.h"

using GameData::LocalData;

namespace Factory::GameEvent {
namespace {

constexpr float kIncomeMultiple = 2;
constexpr float kAttackMultiple = 2;
constexpr float kSpeedMultiple = 1.5f;

}  // namespace

// Each boost passes its multiple to its setter while it runs and 1 when it doesn't, so an idle
// boost changes nothing. Each has its own key, so they run independently.
SpecialSkillManager::SpecialSkillManager()
    : income(Key::SpecialSkillIncome, kIncomeMultiple, &LocalData::SetFactoryIncomeMultiple),
      attack(Key::SpecialSkillAttack, kAttackMultiple, &LocalData::SetFactoryAttackMultiple),
      speed(Key::SpecialSkillSpeed, kSpeedMultiple, &LocalData::SetFactorySpeedMultiple) {}

void SpecialSkillManager::Bind(Engine::Binder& bind) {
    bind.Field("detail", detail);
    bind.Field("incomeItem", income.item);
    bind.Field("attackItem", attack.item);
    bind.Field("speedItem", speed.item);
    bind.Field("incomeIcon", income.icon);
    bind.Field("attackIcon", attack.icon);
    bind.Field("speedIcon", speed.icon);
    bind.Action("OpenDetail", &SpecialSkillManager::OpenDetail);
    bind.Action("CloseDetail", &SpecialSkillManager::CloseDetail);
}

void SpecialSkillManager::OnStart() {
    // Init uses each boost's item and icon, so it has to wait until Bind has filled them in.
    for (Boost* boost : {&income, &attack, &speed}) boost->Init();
}

void SpecialSkillManager::OpenDetail() { detail->Open(); }

void SpecialSkillManager::CloseDetail() { detail->Close(); }

}  // namespace Factory::GameEvent
