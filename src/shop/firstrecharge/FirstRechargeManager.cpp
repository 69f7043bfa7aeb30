/*
 * Offers the first recharge reward in a panel of its own, until it is claimed. The panel shares
 * the first record of the daily recharge with that list's first card, so a claim in either place
 * settles both, through `firstRechargeAction`. `OnStart` reads the record and either starts the
 * offer or retires it, which is why `EveryDayManager` must have filled its records before.
 * `ReceiveDone` is the one way out: it sets `isDone`, stops listening and destroys the panel after
 * a delay. The opening animation is built at the first opening and replayed afterwards.
 */
#include "shop/firstrecharge/FirstRechargeManager.h"

#include <stdexcept>

#include "core/BaseAction.h"
#include "economy/AssetManager.h"
#include "economy/RewardItem.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "shop/everyday/EveryDayManager.h"
#include "shop/store/StoreManager.h"
#include "ui/kit/Dialog.h"
#include "ui/kit/RedDot.h"

using namespace Engine;

namespace Store::FirstRecharge {

namespace {

// The panel goes once its closing has surely ended.
constexpr float kCleanUpDelay = 1;

}  // namespace

void FirstRechargeManager::Bind(Binder& bind) {
    bind.Field("entrance", entrance);
    bind.Field("tip", tip);
    bind.Field("detail", detail);
    bind.Field("rewardParent", rewardParent);
    bind.Field("gotoRechargeBtn", gotoRechargeBtn);
    bind.Field("receiveRewardBtn", receiveRewardBtn);
    bind.Action("ReceiveReward", &FirstRechargeManager::ReceiveReward);
    bind.Action("GotoRecharge", &FirstRechargeManager::GotoRecharge);
    bind.Action("OpenDetail", &FirstRechargeManager::OpenDetail);
    bind.Action("CloseDetail", &FirstRechargeManager::CloseDetail);
}

void FirstRechargeManager::OnStart() {
    EveryDay::DailyRechargeRecords& records = EveryDay::EveryDayManager::Instance()->dailyRechargeUpgradeData;
    // Without a record `saveData` stays null, no listener is added and `ReceiveReward` does
    // nothing.
    if (records.Count() == 0) return;
    // Points into the manager's records, so a claim written here is what the manager saves.
    saveData = &records.begin()->second;
    saveData->isReceive ? ReceiveDone() : Init();
}

void FirstRechargeManager::Init() {
    const auto& days = EveryDay::EveryDayManager::Instance()->DailyRechargeBaseData().data;
    // `front` on an empty table would be undefined behaviour, so a broken table stops here with a
    // clear message.
    if (days.empty()) throw std::logic_error("the daily recharge table has no days");
    baseData = &days.front();
    BaseAction::firstRechargeAction.Add(*this, [this] { ReceiveDone(); });
    // Needed while the reward is still to be earned; `PayListener` ends it.
    BaseAction::dailyRechargeAction.Add(*this, [this](std::int64_t today) { PayListener(today); });
    RefreshState();
    Asset::ShowRewards(*rewardParent, baseData->rewards);
}

void FirstRechargeManager::PayListener(std::int64_t /*today*/) {
    RefreshState();
    // Once the reward can be claimed, a further recharge changes nothing on the panel. The
    // listener removes itself while the action is being raised, so the action has to allow that.
    if (saveData->IsClaimable()) BaseAction::dailyRechargeAction.Remove(*this);
}

void FirstRechargeManager::RefreshState() {
    const bool isClaimable = saveData->IsClaimable();
    tip->SetCount(isClaimable ? 1 : 0);
    receiveRewardBtn->GetNode().SetActive(isClaimable);
    // Money going from 0 to 6 hides this button; the claim button and the dot follow `IsClaimable`
    // instead.
    gotoRechargeBtn->GetNode().SetActive(saveData->money <= 0);
}

void FirstRechargeManager::ReceiveReward() {
    // The panel swallows a second tap while it closes; this keeps a claim from being paid twice all the same.
    if (isDone || !saveData || !saveData->IsClaimable()) return;
    // Comes first: it sets `isDone` against a second claim and drops this manager's own listener
    // before the action is raised below. The panel still exists for `CloseDetail`, as its
    // destruction is delayed.
    ReceiveDone();
    CloseDetail();
    // The claim is marked and saved before the reward is granted, so the record already refuses
    // another.
    saveData->isReceive = true;
    EveryDay::EveryDayManager::Instance()->SaveDailyRechargeData();
    Asset::AssetManager::Instance()->GetRewardList(baseData->rewards, true);
    // Makes the first card of the daily recharge redraw as claimed.
    BaseAction::firstRechargeAction();
}

// Reached from `OnStart` for a reward claimed earlier, from a claim here, or from the action when
// the first card was claimed. The flag lets the work below happen once, whichever comes first.
void FirstRechargeManager::ReceiveDone() {
    if (isDone) return;
    isDone = true;
    entrance->SetActive(false);
    BaseAction::firstRechargeAction.Remove(*this);
    BaseAction::dailyRechargeAction.Remove(*this);
    AfterReal(kCleanUpDelay, [this] {
        // The animation works on nodes inside the panel, so it has to end before they are
        // destroyed.
        openDetailAnim.Kill();
        openDetailAnim = {};
        if (detail) detail->GetNode().Destroy();
    });
}

// Nothing is claimed yet, so the entrance stays and the panel can be opened again after the
// recharge.
void FirstRechargeManager::GotoRecharge() {
    CloseDetail();
    StoreManager::Instance()->OpenDiamondDialog();
}

void FirstRechargeManager::OpenDetail() {
    // After a claim the panel lives on for a moment, and `isDone` keeps it from being reopened
    // then. An open panel is left alone, so another tap doesn't restart its animation.
    if (isDone || !detail || detail->IsOpen()) return;
    // Built once; later openings replay the same sequence.
    if (!openDetailAnim) BuildOpening();
    detail->Open();
    openDetailAnim.Restart();
}

void FirstRechargeManager::CloseDetail() {
    if (detail) detail->Close();
}

// The reward bursts out of its gift while the panel opens. The buttons wait for it, each until it has faded
// in, and meanwhile keep their look: they are about to act, not refusing to.
void FirstRechargeManager::BuildOpening() {
    Node& content = detail->GetNode().At("Content");
    Node& info = content.At("Info");
    Node& buttons = content.At("Btns");
    Node& flames = content.At("FireEffect");
    // Kept alive so that it can be replayed, and built paused so that `OpenDetail` starts it.
    // Inserted steps begin at their own second and appended ones follow the longest of them: the
    // fade of `Effect` ends at 0.6 + 0.75 = 1.35 s, the buttons fade in until 1.65 s and `Close`
    // until 1.95 s. Lengthening an inserted step past 1.35 s therefore delays the buttons too.
    openDetailAnim = Tweens::Sequence(*this)
                         .RealTime()
                         .KeepAlive()
                         .Paused()
                         .Insert(0, Tweens::Fade(content.At<Image>("Glow"), 0.8f, 0.3f))
                         .Insert(0, Tweens::Scale(content.At("Picture"), 1, 0.3f).Ease(Ease::OutBack))
                         .Insert(0.2f, Tweens::Fade(content.At<Image>("Light"), 1, 0.4f))
                         .Insert(0.4f, Tweens::Fill(content.At<Image>("Flash"), 1, 0.2f))
                         .Insert(0.7f, Tweens::Fade(content.At<Image>("Flash"), 0, 0.4f))
                         .Insert(0.6f, Tweens::Scale(content.At("Effect"), 1.5f, 0.6f))
                         .Insert(0.6f, Tweens::Fade(content.At<Image>("Effect"), 0, 0.75f))
                         .Insert(0.4f, Tweens::MoveX(info, 0, 0.5f).Ease(Ease::OutBack))
                         .Insert(0.4f, Tweens::Fade(info.Require<CanvasGroup>(), 1, 0.4f))
                         .Append(Tweens::Fade(buttons.Require<CanvasGroup>(), 1, 0.3f))
                         .AppendCallback([this] { HoldButtons(false); })
                         .Append(Tweens::Fade(content.At<Image>("Close"), 1, 0.3f))
                         .InsertCallback(0.9f, [&flames] { flames.SetActive(true); })
                         .OnPlay([this, &flames] {
                             // The flames and the holds aren't tweened, so replaying doesn't
                             // rewind them. They are set again here, or a second opening would
                             // begin with the flames lit and the buttons live.
                             flames.SetActive(false);
                             HoldButtons(true);
                             HoldClose(true);
                         })
                         .OnComplete([this] { HoldClose(false); });
}

void FirstRechargeManager::HoldButtons(bool isHeld) {
    // Looks the buttons up at each call, so one added under `Btns` is held without a change here.
    for (Button* button : detail->GetNode().At("Content/Btns").GetAllInChildren<Button>())
        button->isHeld = isHeld;
}

// Apart from the other buttons because `Close` fades in after them and is released last, when the
// sequence completes.
void FirstRechargeManager::HoldClose(bool isHeld) {
    detail->GetNode().At<Button>("Content/Close").isHeld = isHeld;
}

}  // namespace Store::FirstRecharge
