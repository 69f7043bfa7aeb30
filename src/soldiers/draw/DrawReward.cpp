/*
 * Runs the draw page: it keeps the stocks of normal and advanced boxes, offers the ad box and
 * turns opened boxes into a reveal. OnCreate loads the stocks and the rewards an earlier draw
 * left, and OnStart wires the tabs and buttons to them. Whichever box is opened,
 * OpenDrawRewardContent rolls its rewards and hands them to the reveal. The reveal's IsDrawing is
 * the gate they share, asked before an ad is shown and handed to the stocks as a condition.
 */
#include "soldiers/draw/DrawReward.h"

#include "core/audio/Audio.h"
#include "core/flow/GlobalManager.h"
#include "core/save/Key.h"
#include "economy/AdsManager.h"
#include "economy/AssetManager.h"
#include "engine/base/Enum.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "shop/store/FreeRewardState.h"
#include "soldiers/draw/DrawRoll.h"
#include "soldiers/draw/SoldierChanceItem.h"
#include "ui/home/TabCallback.h"
#include "ui/kit/Dialog.h"
#include "ui/kit/RowList.h"
#include "ui/shell/MenuManager.h"

using namespace Engine;

namespace Store::Draw {
namespace {

constexpr float kPityTipDelay = 1;

// The place of a box among the tabs, and in the lists of pictures.
int IndexOf(AssetType box) { return static_cast<int>(box) - static_cast<int>(AssetType::AdBox); }

}  // namespace

DrawReward::DrawReward()
    : normalBoxes(AssetType::NormalBox, Key::NormalBoxCount, Key::NormalBoxFragmentCount),
      advancedBoxes(AssetType::AdvancedBox, Key::AdvancedBoxCount, Key::AdvancedBoxFragmentCount) {}

void DrawReward::Bind(Binder& bind) {
    bind.Field("drawEntrance", drawEntrance);
    bind.Field("title", title);
    bind.Field("adBoxTab", adBoxTab);
    bind.Field("normalBoxTab", normalBoxTab);
    bind.Field("advancedBoxTab", advancedBoxTab);
    bind.Field("adBoxContent", adBoxContent);
    bind.Field("normalBoxContent", normalBoxes.content);
    bind.Field("advancedBoxContent", advancedBoxes.content);
    bind.Field("normalBoxText", normalBoxes.countText);
    bind.Field("advancedBoxText", advancedBoxes.countText);
    bind.Field("normalBoxFragmentItem", normalBoxes.fragmentItem);
    bind.Field("advancedBoxFragmentItem", advancedBoxes.fragmentItem);
    bind.Field("drawTips", drawTips);
    bind.Field("animaBg1", animaBg1);
    bind.Field("animaBg2", animaBg2);
    bind.Field("animBg1Images", animBg1Images);
    bind.Field("animBg2Images", animBg2Images);
    bind.Field("boxTipDetail", boxTipDetail);
    bind.Field("boxTipList", boxTipList);
    reveal.Bind(bind);
    bind.Action("OpenList", &DrawReward::OpenList);
    bind.Action("SkipDrawAnim", &DrawReward::SkipDrawAnim);
    bind.Action("OpenBoxTip", &DrawReward::OpenBoxTip);
    bind.Action("CloseBoxTip", &DrawReward::CloseBoxTip);
}

void DrawReward::OnCreate() {
    Singleton::OnCreate();
    normalBoxes.Load(DrawData::Current().normalBoxCostInfo);
    advancedBoxes.Load(DrawData::Current().advancedBoxCostInfo);
    reveal.Recover();
}

void DrawReward::OnStart() {
    drawEntrance->SetCallback([this] { OpenDrawEvent(); });
    reveal.Start();
    InitTab(*adBoxTab, AssetType::AdBox);
    InitTab(*normalBoxTab, AssetType::NormalBox);
    InitTab(*advancedBoxTab, AssetType::AdvancedBox);
    InitAdBox();
    InitStock(AssetType::NormalBox);
    InitStock(AssetType::AdvancedBox);
    RefreshAdvancedBoxRareChance();
}

void DrawReward::HandleBoxCount(AssetType type, int target, bool isRefresh) {
    StockOf(type).AddBoxes(target, isRefresh);
}

void DrawReward::HandleBoxFragmentCount(AssetType type, int target) { StockOf(type).AddFragments(target); }

void DrawReward::OpenDrawRewardContent(AssetType type, int boxCount) {
    // A call that comes during a draw is dropped and nothing is handed back, so callers have to
    // ask before they take payment.
    if (reveal.IsDrawing()) return;
    reveal.Open(IndexOf(type), RollRewards(DrawData::Current().ChancesOf(type), type, boxCount));
    // RollRewards has already saved the new pity count; the text on the page follows it a second
    // later.
    if (type == AssetType::AdvancedBox) AfterReal(kPityTipDelay, [this] { RefreshAdvancedBoxRareChance(); });
}

void DrawReward::OpenList() { Ui::MenuManager::Instance()->SwitchMainTab(MainTabType::Draw); }

void DrawReward::OpenBoxTip() {
    if (boxTipDetail->IsOpen()) return;
    boxTipDetail->Open();
    const ChanceTable& table = DrawData::Current().ChancesOf(currentSwitchType);
    float total = 0;
    // Chances are weights that need not add up to 1, so each is divided by their sum: weights 6, 3
    // and 1 show as 0.6, 0.3 and 0.1.
    for (const DrawRewardInfo& entry : table) total += entry.chance;
    Ui::ShowRows<SoldierChanceItem>(*boxTipList, "Ui/SoldierChanceItem", table,
                                    [total](SoldierChanceItem& row, const DrawRewardInfo& entry) {
                                        row.Init(entry.BaseInfo(), entry.chance / total);
                                    });
    // Another box's list may have been left scrolled.
    boxTipList->SetAnchoredPosition({});
}

void DrawReward::CloseBoxTip() { boxTipDetail->Close(); }

// Lands on the ad box while it is still to be had, otherwise on the normal box. The listener from
// InitTab brings the page in line with the tab.
void DrawReward::OpenDrawEvent() {
    (isAdBoxAvailable ? adBoxTab : normalBoxTab)->SetOn(true);
    Asset::AssetManager::Instance()->SwitchDrawAsset();
}

void DrawReward::SwitchTab(AssetType assetType) {
    currentSwitchType = assetType;
    title->SetTerm("draw/title/" + EnumName(assetType));
    // Both lists hold a picture per box, in the order of AssetType from AdBox on, which is index
    // 0. A list that is too short makes at() throw.
    animaBg1->sprite = animBg1Images.at(IndexOf(assetType));
    animaBg2->sprite = animBg2Images.at(IndexOf(assetType));
}

void DrawReward::InitTab(Toggle& tab, AssetType box) {
    tab.onValueChanged.Add(*this, [this, box](bool isOn) {
        // A tab that turns off reports a change too, and must not set the page.
        if (isOn) SwitchTab(box);
    });
}

void DrawReward::InitAdBox() {
    // One a day, and a new day's box comes in play.
    const auto showToday = [this] { ShowAdBox(FreeRewardState::LoadToday(Key::AdBoxState).count == 0); };
    // The same check serves the start and the turn of the day, so a page left open overnight
    // offers the box again.
    showToday();
    Manager::GlobalManager::Instance()->dayTurned.Add(*this, showToday);
    adBoxContent->At<Button>("BuyBtn").onClick.Add(*this, [this] {
        // Asked before the ad, so that the player doesn't watch one for a draw that would be
        // dropped.
        if (reveal.IsDrawing()) return;
        Audio::Play(Audio::AudioType::Click);
        Ads::AdsManager::Instance()->ShowRewardedAd([this] {
            ShowAdBox(false);
            OpenDrawRewardContent(AssetType::AdBox, 1);
            FreeRewardState::LoadToday(Key::AdBoxState).Claim(Key::AdBoxState);
        });
    });
}

// Sets the flag that OpenDrawEvent reads together with everything that displays it, so the two
// can't drift apart. The buy button and the done mark take turns.
void DrawReward::ShowAdBox(bool isAvailable) {
    isAdBoxAvailable = isAvailable;
    adBoxContent->At("BuyBtn").SetActive(isAvailable);
    adBoxContent->At("Done").SetActive(!isAvailable);
    adBoxTab->GetNode().At("Tip").SetActive(isAvailable);
    for (const Ref<Node>& tip : drawTips) tip->SetActive(isAvailable);
}

void DrawReward::InitStock(AssetType box) {
    // The first callback tells the stock whether a draw may start, the second runs one for the
    // number of boxes it is passed.
    StockOf(box).Start([this] { return !reveal.IsDrawing(); },
                       [this, box](int boxCount) { OpenDrawRewardContent(box, boxCount); });
}

void DrawReward::RefreshAdvancedBoxRareChance() {
    advancedBoxes.content->At<Label>("Tip").SetParameter("value", DrawsToGuarantee());
}

BoxStock& DrawReward::StockOf(AssetType type) {
    // AdBox, like any type not named here, falls to the normal stock, so a further kind of box
    // with its own stock needs a case of its own.
    const bool isAdvanced = type == AssetType::AdvancedBox || type == AssetType::AdvancedBoxFragment;
    return isAdvanced ? advancedBoxes : normalBoxes;
}

}  // namespace Store::Draw
