/*
 * Runs the panel on which the barracks of a map are upgraded. Opening it or pressing an arrow
 * leads to Show, which picks the current barracks, frames it and fills the speed and soldier rows.
 * A purchase raises a level on that barracks and redraws the rows, while a change of money
 * refreshes just the buttons. Init must have filled the list first, since ids and indices are
 * looked up in it.
 */
#include "base/barracks/BarracksManager.h"

#include "base/team/SoldierList.h"
#include "core/BaseAction.h"
#include "core/utils/ButtonExtension.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

using namespace Engine;

namespace Factory::Building::Barracks {

void BarracksManager::Bind(Binder& bind) {
    panel.Bind(bind);
    bind.Field("speedItem", speedRow.item);
    bind.Field("upgradeSpeedPrice", speedRow.price);
    bind.Field("upgradeSpeedBtn", speedRow.button);
    bind.Field("soldierItem", soldierRow.item);
    bind.Field("upgradeSoldierPrice", soldierRow.price);
    bind.Field("upgradeSoldierBtn", soldierRow.button);
    bind.Field("soldierTab", soldierTab);
    bind.Action("FastOpenDetail", &BarracksManager::FastOpenDetail);
    bind.Action("CloseDetail", &BarracksManager::CloseDetail);
}

void BarracksManager::OnCreate() {
    Singleton::OnCreate();
    panel.WireArrows([this](int index) { Show(index); });
    speedRow.button->AddListener(*this, [this] { UpgradeSpeed(); });
    soldierRow.button->AddListener(*this, [this] { UpgradeSoldier(); });
    for (Node* tab : soldierTab->Children()) {
        // The tab's position is stored when the listener is made and later cast to ElementalForce,
        // so the order of the tabs must follow the order of that enum. The barracks panel closes
        // before the soldier list opens.
        tab->Require<Button>().onClick.Add(*this, [this, index = tab->SiblingIndex()] {
            CloseDetail();
            Soldier::SoldierList::Instance()->OpenDetail(static_cast<::Soldier::ElementalForce>(index));
        });
    }
}

// Both subscriptions are keyed by this object and dropped again in OnDisable, so switching the
// manager off and on doesn't leave a handler registered twice.
void BarracksManager::OnEnable() {
    BaseAction::OnCloseBuildDetail.Add(*this, [this] { CloseDetail(); });
    BaseAction::OnRefreshMoneyState.Add(*this, [this] { RefreshUpgradeButtons(); });
}

void BarracksManager::OnDisable() {
    BaseAction::OnCloseBuildDetail.Remove(*this);
    BaseAction::OnRefreshMoneyState.Remove(*this);
}

void BarracksManager::Init(Node& list) {
    // The list of the previous map is dropped, so indices start again at 0.
    allBarracks.clear();
    for (Node* child : list.Children()) allBarracks.emplace_back(child->Require<BarracksController>());
    // With two barracks built and the third locked, the third goes on sale. If the first unbuilt
    // one is on sale already, nothing changes.
    OfferFirstUnbuilt(allBarracks);
}

int BarracksManager::GetBarracksOutputPerMinute() const {
    int total = 0;
    // A barracks that isn't built adds 0.
    for (const auto& barracks : allBarracks) total += barracks->GetBarracksOutputPerMinute();
    return total;
}

void BarracksManager::OpenDetail(const std::string& id) {
    if (panel.IsOpen()) return;
    // The panel opens before Show because Show ends in RefreshUpgradeButtons, which returns at
    // once while the panel is closed.
    panel.Open();
    Show(IndexOf(allBarracks, id));
}

// The call to at throws std::out_of_range when the list is empty, so it needs a map with at least
// one barracks.
void BarracksManager::FastOpenDetail() { OpenDetail(allBarracks.at(0)->BuildingId()); }

void BarracksManager::Show(int index) {
    const int count = static_cast<int>(allBarracks.size());
    if (index < 0 || index >= count) return;
    curOpenBarracks = allBarracks[index];
    // With a single barracks the arrows are hidden, as there is no neighbour to go to.
    panel.Focus(curOpenBarracks->GetNode(), index, count, count > 1);
    RefreshRows();
    RefreshUpgradeButtons();
}

void BarracksManager::RefreshRows() {
    const BarracksBaseData& base = curOpenBarracks->BaseData();
    const BarracksUpgradeData& levels = curOpenBarracks->UpgradeData();
    speedRow.ShowLevel(levels.speedLevel, 0, base.speedMaxLevel);
    // At the highest level the price getters still return the price paid last, so the rows have a
    // valid price to show even when maxed.
    speedRow.ShowMaxed(levels.speedLevel >= base.speedMaxLevel);
    speedRow.ShowPrice(curOpenBarracks->CurUpgradeSpeedPrice());
    soldierRow.ShowLevel(levels.soldierLevel, 0, base.soldierMaxLevel);
    soldierRow.ShowMaxed(levels.soldierLevel >= base.soldierMaxLevel);
    soldierRow.ShowWholePrice(curOpenBarracks->CurUpgradeSoldierPrice());
}

void BarracksManager::RefreshUpgradeButtons() {
    // Money can change while the panel is closed or before a barracks was ever picked.
    if (!panel.IsOpen() || !curOpenBarracks) return;
    speedRow.RefreshButton(curOpenBarracks->CurUpgradeSpeedPrice());
    soldierRow.RefreshButton(curOpenBarracks->CurUpgradeSoldierPrice());
}

void BarracksManager::UpgradeSpeed() {
    if (!curOpenBarracks) return;
    // The level rises inside the callback, not on the click itself, and the rows are then redrawn
    // with the new level and its price.
    BuyUpgrade(curOpenBarracks->CurUpgradeSpeedPrice(), [this] {
        curOpenBarracks->UpgradeSpeedLevel();
        RefreshRows();
    });
}

void BarracksManager::UpgradeSoldier() {
    if (!curOpenBarracks) return;
    BuyUpgrade(curOpenBarracks->CurUpgradeSoldierPrice(), [this] {
        curOpenBarracks->UpgradeSoldierLevel();
        RefreshRows();
    });
}

}  // namespace Factory::Building::Barracks
