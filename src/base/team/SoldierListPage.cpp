/*
 * Runs a dialog that lists the soldiers of one element, levels one up and picks the one for the
 * team. Two references carry the state: openSoldierCard is the card whose detail is shown,
 * curBattleSoldierCard the one marked as in the team. InitBattleInfo points both at the same card,
 * Select moves only the first, and ChangeBattleSoldier brings the second to the first.
 * RefreshDetail compares the two to choose what to show, so it has to run after either changes.
 * Bind must have filled the references before anything else is called.
 */
#include "base/team/SoldierListPage.h"

#include "base/machines/ElementMachineManager.h"
#include "base/team/SoldierList.h"
#include "core/audio/Audio.h"
#include "core/utils/NumberFormat.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "soldiers/SoldierManager.h"
#include "ui/kit/Dialog.h"
#include "ui/kit/Tabs.h"

using namespace Engine;
using ::Soldier::ElementalForce;

namespace Factory::Soldier {
namespace {

constexpr char kCardItem[] = "FactorySoldierCardItem";
constexpr float kBounceScale = 1.15f;
constexpr float kBounceSeconds = 0.5f;

// Ends the running tween first, so that a bounce restarted halfway starts from the enlarged scale
// with no older tween pulling at the same node.
void Bounce(Node& node) {
    Tweens::Kill(node);
    node.SetScale(kBounceScale);
    Tweens::Scale(node, 1, kBounceSeconds).Ease(Ease::OutBounce).RealTime();
}

}  // namespace

void SoldierListPage::Bind(Binder& bind) {
    bind.Field("detail", detail);
    bind.Field("listTab", listTab);
    bind.Field("scrollbar", scrollbar);
    grids.Bind(bind);
    bind.Field("highlight", highlight);
    bind.Field("detailSoldierCard", detailSoldierCard);
    bind.Field("nameText", nameText);
    bind.Field("describeText", describeText);
    bind.Field("attackText", attackText);
    bind.Field("attackUpText", attackUpText);
    bind.Field("levelText", training.levelText);
    bind.Field("levelProgress", training.levelProgress);
    bind.Field("levelMax", training.levelMax);
    bind.Field("upgradeBtn", upgradeBtn.background);
    bind.Field("upgradeText", upgradeBtn.caption);
    bind.Field("upgradePriceText", upgradeBtn.price);
    bind.Field("upgradeTipText", upgradeBtn.missing);
    bind.Field("changeBtn", changeBtn);
    bind.Field("selected", selected);
}

void SoldierListPage::Wire() {
    changeBtn->onClick.Add(*this, [this] { ChangeBattleSoldier(); });
    upgradeBtn.background->GetNode().Require<Button>().onClick.Add(*this, [this] { UpgradeSoldier(); });
    // The index of a tab is cast straight to an ElementalForce, so the order of the tab nodes must
    // match the enum's values. Open and ShowTabs count on the same order.
    Ui::WireTabs(*this, *listTab, listTab->ChildCount(),
                 [this](int index) { SwitchListTab(static_cast<ElementalForce>(index)); });
}

void SoldierListPage::Open(ElementalForce element) {
    // While the dialog is open a further call changes nothing, even for another element.
    if (detail->IsOpen()) return;
    detail->Open();
    if (!grids.IsBuilt()) grids.Build(kCardItem);
    grids.SortFound();
    ShowTabs(element);
    Toggle& tab = listTab->Child(static_cast<int>(element)).Require<Toggle>();
    // A tab that is already on has no change to report, so the battle soldier is set up directly.
    // Any other tab is switched on and relies on the handler from Wire to reach SwitchListTab.
    if (tab.IsOn()) return InitBattleInfo(element);
    tab.SetOn(true);
}

void SoldierListPage::Close() { detail->Close(); }

void SoldierListPage::ShowTabs(ElementalForce listed) {
    const auto& machines = Building::ElementMachine::ElementMachineManager::Instance()->AllElementMachine;
    for (Node* tab : listTab->Children()) {
        const int element = tab->SiblingIndex();
        tab->SetActive(element == static_cast<int>(listed) ||
                       std::ranges::any_of(machines, [element](const auto& machine) {
                           return machine->IsDone() && static_cast<int>(machine->ElementalForce()) == element;
                       }));
    }
}

void SoldierListPage::SwitchListTab(ElementalForce element) {
    grids.Filter(element);
    InitBattleInfo(element);
    // A normalized position is relative to the size of the content, so the layout has to be
    // rebuilt for the filtered cards before the scroll position is set.
    Layout::RebuildBelow(scrollbar->Content());
    scrollbar->SetNormalizedPosition({0, 1});
}

void SoldierListPage::InitBattleInfo(ElementalForce element) {
    ::Soldier::SoldierCardBase* card = grids.Find(SoldierList::Instance()->GetTabSoldier(element));
    // Without a card for the element's team soldier, both references and the detail keep what they
    // had.
    if (!card) return;
    SetBattleCard(card->GetNode().Require<FactorySoldierCard>());
    // Comes after SetBattleCard because Select ends in RefreshDetail, which must compare against
    // the new battle card.
    Select(*curBattleSoldierCard);
}

// Changes only the cards; the choice is stored in SoldierList by ChangeBattleSoldier. The old card
// leaves before the new one joins, so that a card replacing itself still ends up as joined.
void SoldierListPage::SetBattleCard(FactorySoldierCard& card) {
    if (curBattleSoldierCard) curBattleSoldierCard->QuitTeam();
    curBattleSoldierCard = card;
    card.JoinTeam();
}

void SoldierListPage::Select(FactorySoldierCard& card) {
    openSoldierCard = card;
    highlight->SetParent(card.GetNode());
    highlight->SetSiblingIndex(0);
    highlight->SetAnchoredPosition({});
    highlight->SetScale(1);
    RefreshDetail();
}

void SoldierListPage::RefreshDetail() {
    const ::Soldier::SoldierBaseInfo& soldier = *openSoldierCard->BaseInfo();
    const ::Soldier::SoldierUpgradeInfo& entry = *openSoldierCard->UpgradeInfo();
    detailSoldierCard->UpdateInfo(soldier.type);
    nameText->SetText(EnumName(soldier.type));
    describeText->SetTerm("soldier/describe/" + EnumName(soldier.type));
    training.Show(soldier.type);
    attackText->SetText(std::to_string(soldier.NowMaxHealth(entry.level)) +
                        SoldierList::Instance()->TrainingBonusText(soldier.type));
    attackUpText->SetText("(+" + Utils::FormatNumber(soldier.healthGrowth) + ")");

    const bool isMember = openSoldierCard == curBattleSoldierCard;
    selected->SetActive(isMember);
    // Three cases: the team's soldier shows `selected`, another owned soldier shows the change
    // button, and one not owned shows neither.
    changeBtn->GetNode().SetActive(!isMember && entry.IsOwned());
    upgradeBtn.Show(entry);
}

// The callback holds what belongs to a successful level-up alone. The refresh stands outside it
// and so runs whether or not the callback was called.
void SoldierListPage::UpgradeSoldier() {
    ::Soldier::SoldierManager::Instance()->TryLevelUp(*openSoldierCard->UpgradeInfo(), [this] {
        Audio::Play(Audio::AudioType::LevelUp);
        grids.SortFound();
        Bounce(detailSoldierCard->GetNode());
    });
    // Only now are the coins taken.
    RefreshDetail();
}

void SoldierListPage::ChangeBattleSoldier() {
    Audio::Play(Audio::AudioType::Join);
    SetBattleCard(*openSoldierCard);
    SoldierList::Instance()->SetTabSoldier(*openSoldierCard->BaseInfo());
    // The open card is now the battle card, so this hides the change button and activates
    // `selected`, the node that then bounces.
    RefreshDetail();
    Bounce(*selected);
}

}  // namespace Factory::Soldier
