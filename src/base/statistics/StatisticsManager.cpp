/*
 * Fills a page with figures read from the base's managers at the moment it is opened. OpenDetail
 * leads to RefreshInfo, which writes the labels and then has FillBlock fill one block for each
 * finished machine. Nothing updates the figures while the page stays open.
 */
#include "base/statistics/StatisticsManager.h"

#include "base/barracks/BarracksManager.h"
#include "base/enemies/EnemyManager.h"
#include "base/machines/ElementMachineManager.h"
#include "base/map/FactoryMapManager.h"
#include "base/offline/OfflineManager.h"
#include "core/amount/CoinUnit.h"
#include "core/utils/NumberFormat.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "soldiers/SoldierManager.h"
#include "ui/kit/Dialog.h"
#include "ui/kit/RowList.h"

using namespace Engine;

namespace Factory::Statistics {

void StatisticsManager::Bind(Binder& bind) {
    bind.Field("mapManager", mapManager);
    bind.Field("detail", detail);
    bind.Field("mapTitle", mapTitle);
    bind.Field("income", income);
    bind.Field("efficiency", efficiency);
    bind.Field("mapEfficiency", mapEfficiency);
    bind.Field("offline", offline);
    bind.Field("elementMachineList", elementMachineList);
    bind.Field("elementMachineImages", elementMachineImages);
    bind.Action("OpenDetail", &StatisticsManager::OpenDetail);
    bind.Action("CloseDetail", &StatisticsManager::CloseDetail);
}

void StatisticsManager::OpenDetail() {
    // A second call while the page is open does nothing, so it doesn't refresh the figures either.
    if (detail->IsOpen()) return;
    detail->Open();
    RefreshInfo();
}

void StatisticsManager::CloseDetail() { detail->Close(); }

void StatisticsManager::RefreshInfo() {
    mapTitle->SetTerm("map/title/" + EnumName(mapManager->CurrentMapInfo().mapItem));
    income->SetParameter("value",
                         Utils::CoinUnit(Enemy::EnemyManager::Instance()->CurrentEnemyIncome(), true));
    const int output = Building::Barracks::BarracksManager::Instance()->GetBarracksOutputPerMinute();
    efficiency->SetParameter("value", output);
    mapEfficiency->SetParameter("value", output);
    offline->SetParameter("value", Offline::OfflineManager::MaxOfflineTime);

    // A copy, so that dropping the unfinished machines below leaves the manager's own list whole.
    auto machines = Building::ElementMachine::ElementMachineManager::Instance()->AllElementMachine;
    std::erase_if(machines, [](const auto& machine) { return !machine->IsDone(); });
    Ui::ShowRows(*elementMachineList, "Ui/StatisticsElementItem", static_cast<int>(machines.size()),
                 [&](Node& block, int index) { FillBlock(block, *machines[index]); });
}

void StatisticsManager::FillBlock(Node& block, const Machine& machine) {
    block.At<Label>("Title").SetTerm("factory/elementMachine/title/" + EnumName(machine.ElementalForce()));
    // The element's numeric value is the index, so the images must be bound in the order of the
    // enum. A value past the end makes at() throw.
    block.At<Image>("Element/Icon").sprite =
        elementMachineImages.at(static_cast<size_t>(machine.ElementalForce()));
    block.At<Label>("Element/Attack/Num").SetText(Utils::CoinUnit(machine.SoldierDamage(), false));
    block.At<Label>("Element/CriticalHit/Num")
        .SetText(Utils::FormatPercent(machine.SoldierCriticalHitRate()));

    // The row's first child is its heading.
    const auto talents = machine.UnlockedTalents();
    // One more than the talents, for the heading: three talents give four rows, and row 1 shows
    // talents[0]. Without talents only the heading is left.
    const int count = static_cast<int>(talents.size()) + 1;
    Ui::ShowRows(block.At("Talent"), "Ui/TalentItem", count, [&](Node& item, int index) {
        if (index == 0) return;
        const ::Soldier::TalentData* talent = talents[index - 1];
        item.At<Image>("Icon").sprite = talent->icon;
        auto& onClick = item.Require<Button>().onClick;
        // A row may be filled more than once, so the former handler goes first. Otherwise one tap
        // would open the details of earlier talents too.
        onClick.Remove(*this);
        // The lambda keeps the pointer itself, because the local list of talents is gone by the
        // time of a tap. The talent data must outlive the row's handler.
        onClick.Add(*this, [talent] { ::Soldier::SoldierManager::Instance()->OpenTalentDetail(*talent); });
    });
}

}  // namespace Factory::Statistics
