/*
 * Joins the parts of the soldier tab and routes its events to them. Bind gives each part the same
 * binder, Start then wires the tabs, and from there entering, leaving and filtering the tab drive
 * the roster and the selection. The roster's cards are made when the tab is first entered, not at
 * start.
 */
#include "soldiers/screens/SoldierScreens.h"

#include "economy/AssetManager.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "soldiers/SoldierManager.h"
#include "soldiers/cards/SoldierBattleCard.h"
#include "ui/home/TabCallback.h"
#include "ui/kit/RedDot.h"
#include "ui/kit/Tabs.h"

using namespace Engine;

namespace Soldier {

void SoldierScreens::Bind(Binder& bind) {
    bind.Field("soldierEntrance", soldierEntrance);
    bind.Field("soldierList", soldierList);
    bind.Field("scrollbar", scrollbar);
    bind.Field("listTab", listTab);
    bind.Field("upgradeTip", upgradeTip);
    bind.Field("soldierTeamTabs", soldierTeamTabs);
    bind.Field("soldierTeamList", soldierTeamList);
    selection.Bind(bind);
    roster.Bind(bind);
    detail.Bind(bind);
    resonance.Bind(bind);
    talent.Bind(bind);
}

void SoldierScreens::Start(int presetIndex) {
    soldierEntrance->SetCallback([this] { OpenSoldierEvent(); }, [this] { CloseSoldierEvent(); });
    selection.Start(*scrollbar);
    detail.Start();
    Ui::WireTabs(*this, *listTab, listTab->ChildCount(), [this](int tab) { SwitchListTab(tab); });
    // Wiring stops at PresetCount: with 4 children, toggles 0 to 2 switch the team and the last is
    // left alone.
    Ui::WireTabs(*this, *soldierTeamTabs, PresetCount(),
                 [](int preset) { SoldierManager::Instance()->SwitchTeam(true, preset); });
    // The tabs are wired first, so that a change raised here finds its handler. presetIndex must
    // be a child's index.
    soldierTeamTabs->Child(presetIndex).Require<Toggle>().SetOn(true);
}

int SoldierScreens::PresetCount() const { return soldierTeamTabs->ChildCount() - 1; }

void SoldierScreens::ShowTeam() {
    // Team membership appears both on the roster's cards and in the team list, so both are redrawn
    // together.
    roster.MarkTeam();
    SoldierBattleCard::ShowTeam(*soldierTeamList);
}

void SoldierScreens::ShowUpgradeTip(bool isShown) { upgradeTip->SetCount(isShown ? 1 : 0); }

void SoldierScreens::OpenSoldierEvent() {
    Asset::AssetManager::Instance()->SwitchMainAsset();
    soldierList->SetEnabled(true);
    roster.Build();
}

void SoldierScreens::CloseSoldierEvent() {
    soldierList->SetEnabled(false);
    selection.Clear();
}

void SoldierScreens::SwitchListTab(int tab) {
    selection.Clear();
    // Tab 0 means no filter, and tab 3 gives the element with value 2. The toggles must therefore
    // stand in the order of ElementalForce.
    roster.Filter(tab == 0 ? std::nullopt : std::optional(static_cast<ElementalForce>(tab - 1)));
    // Filtering changes the height of the content, and a normalized position is a share of it, so
    // the layout is rebuilt before scrolling.
    Layout::RebuildBelow(scrollbar->Content());
    scrollbar->SetNormalizedPosition({0, 1});
}

}  // namespace Soldier
