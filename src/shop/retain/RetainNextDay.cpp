/*
 * Counts play time towards the day's goal and offers the rewards of earlier play days. At creation
 * the saved record is either continued or, on a later date, closed and replaced by a new play day.
 * A tick each real second then adds to the time until the goal is met. Opening the panel shows the
 * waiting results one after another, older owed rewards first, and each earned one is struck from
 * the record and saved as it is taken.
 */
#include "shop/retain/RetainNextDay.h"

#include <algorithm>

#include "core/flow/GlobalManager.h"
#include "core/save/Key.h"
#include "core/save/SavedRecord.h"
#include "core/utils/GameClock.h"
#include "core/utils/TimeUtils.h"
#include "economy/AssetManager.h"
#include "economy/RewardItem.h"
#include "engine/motion/Tweens.h"
#include "engine/records/Table.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/kit/Dialog.h"

using namespace Engine;
using Manager::GlobalManager;

namespace Store::Retain {
namespace {

constexpr float kShowTime = 0.4f;
constexpr float kTakeTime = 0.3f;
constexpr float kDimAlpha = 0.7f;

}  // namespace

void RetainNextDay::Bind(Binder& bind) {
    bind.Field("retainData", retainData);
    bind.Field("detail", detail);
    bind.Field("tipIcon", tipIcon);
    bind.Field("rewardInfo", rewardInfo);
    bind.Field("progress", progress);
    bind.Field("duration", duration);
    bind.Field("doneIcon", doneIcon);
    bind.Field("receiveRewardInfo", receiveRewardInfo);
    bind.Field("receiveRewardText", receiveRewardText);
    bind.Action("OpenDetail", &RetainNextDay::OpenDetail);
    bind.Action("CloseDetail", &RetainNextDay::CloseDetail);
    bind.Action("ReceiveReward", &RetainNextDay::ReceiveReward);
}

void RetainNextDay::OnCreate() {
    config = &LoadTable<RetainData>(retainData);
    LoadData();
}

void RetainNextDay::LoadData() {
    const DateTime now = Utils::GameClock::Now();
    tipIcon->SetActive(false);
    const std::optional<NextDayData> saved = GameData::LoadRecord<NextDayData>(Key::NextDayRetain);
    if (!saved) {
        // Nothing is saved until there is play time to keep.
        data.today = now.ToString();
    } else if (Utils::GameClock::IsLaterDay(*DateTime::Parse(saved->today))) {
        // A reward that was earned and not yet taken waits for the player through any number of launches and
        // dates.
        std::vector<int> owed = saved->owed;
        // The index has moved on since that reward was earned, hence the step back. With a saved
        // index of 3 and an untaken result, 2 joins the list; the index becomes 4, and the day
        // just closed is shown as 3.
        if (saved->isDoneLastDay && !saved->isReceiveReward) owed.push_back(saved->index - 1);
        // The fields not named here start afresh: no play time yet, and the new result not taken.
        data = {.today = now.ToString(),
                .index = saved->index + 1,
                .isDoneLastDay = saved->duration >= NeedDuration,
                .owed = std::move(owed)};
        // A new play day shows its result even when the goal was missed.
        isOpenRewardContent = true;
        // Saved at once, so that this date counts as a play day even if the game is closed before
        // the first regular save.
        SaveData();
        tipIcon->SetActive(true);
    } else {
        data = *saved;
        // On a further launch of the same date only rewards still to be taken are offered; a
        // missed result is not brought up again.
        isOpenRewardContent = !data.owed.empty() || (data.isDoneLastDay && !data.isReceiveReward);
        tipIcon->SetActive(isOpenRewardContent);
    }
    // Derived from the time instead of being saved. It decides in OnStart whether the tick is
    // needed at all.
    isDoneToday = data.duration >= NeedDuration;
}

void RetainNextDay::OnStart() {
    rewardInfo->SetRewardItem(RewardAt(data.index));
    RefreshProgress();
    receiveRewardInfo->GetNode().SetActive(false);
    if (!isDoneToday)
        GlobalManager::Instance()->timeUpdateActionPerRealSec.Add(*this, [this] { UpgradeProgress(); });
}

const Asset::RewardInfo& RetainNextDay::RewardAt(int index) const {
    const auto& rewards = config->nextDayRewardInfos;
    // With three rewards, index 5 gives the third, and an index below 0 gives the first.
    return rewards[std::clamp(index, 0, static_cast<int>(rewards.size()) - 1)];
}

void RetainNextDay::UpgradeProgress() {
    // Each tick is one second, held at the goal so that the time shown never passes it.
    data.duration = std::min(data.duration + 1, NeedDuration);
    if (detail->IsOpen()) RefreshProgress();
    if (data.duration >= NeedDuration) {
        // Set before the redraw, which reads it for the full bar and the done mark.
        isDoneToday = true;
        RefreshProgress();
        SaveData();
        GlobalManager::Instance()->timeUpdateActionPerRealSec.Remove(*this);
        return;
    }
    // Between saves up to 14 ticks exist only in memory; the fifteenth writes them.
    if (++tempTime < SaveTime) return;
    tempTime = 0;
    SaveData();
}

void RetainNextDay::RefreshProgress() {
    progress->fillAmount = isDoneToday ? 1 : data.duration / NeedDuration;
    duration->SetParameter("value", Utils::FormatMinutesTime(data.duration));
    duration->SetParameter("need", Utils::FormatMinutesTime(NeedDuration));
    doneIcon->SetActive(isDoneToday);
}

void RetainNextDay::OpenDetail() {
    if (detail->IsOpen()) return;
    detail->Open();
    // The flag is cleared as it is read, so reopening the panel in this launch does not start the
    // results again.
    if (std::exchange(isOpenRewardContent, false)) OpenReward();
    // Ticks redraw only an open panel, so the time may have moved on since it was last drawn. A
    // finished day was already drawn in full.
    if (!isDoneToday) RefreshProgress();
    tipIcon->SetActive(false);
}

void RetainNextDay::CloseDetail() { detail->Close(); }

RetainNextDay::Result RetainNextDay::ShownResult() const {
    if (!data.owed.empty()) return {.index = data.owed.front(), .isDone = true};
    // The last play day is the one before the current index.
    return {.index = data.index - 1, .isDone = data.isDoneLastDay};
}

void RetainNextDay::OpenReward() {
    Node& panel = receiveRewardInfo->GetNode();
    Node& content = panel.At("Content");
    Label& tip = panel.At<Label>("Tip");
    Image& dimmer = panel.Require<Image>();
    CanvasGroup& group = panel.Require<CanvasGroup>();
    panel.SetActive(true);
    group.alpha = 1;
    dimmer.color.a = 0;
    tip.color.a = 0;
    // Taps are refused until the result has fully appeared; the end of the motion lifts this.
    receiveRewardInfo->isHeld = true;
    isTaking = false;

    const Result result = ShownResult();
    receiveRewardText->SetTerm(result.isDone ? "retain/reward//Done" : "retain/reward/Undone");
    content.At("Earned").SetActive(result.isDone);
    content.At("Missed").SetActive(!result.isDone);
    const Asset::RewardInfo& reward = RewardAt(result.index);
    content.At<Image>("RewardIcon").sprite = Asset::AssetManager::Instance()->GetAssetIcon(reward).icon;
    content.At<Label>("RewardNum").SetText("x" + std::to_string(reward.rewardNum));

    // A motion still running would go on changing the same panel, and its end would lift the hold
    // early.
    rewardMotion.Kill();
    rewardMotion = Tweens::Sequence(*this)
                       .RealTime()
                       .Append(Tweens::Fade(dimmer, kDimAlpha, kShowTime))
                       .Join(Tweens::Move(content, {0, 0}, kShowTime).Ease(Ease::OutBack))
                       .Append(Tweens::Fade(tip, 1, kShowTime))
                       .OnComplete([this] { receiveRewardInfo->isHeld = false; });
}

void RetainNextDay::ReceiveReward() {
    if (isTaking || receiveRewardInfo->isHeld) return;
    isTaking = true;
    receiveRewardInfo->isHeld = true;
    Node& panel = receiveRewardInfo->GetNode();
    // Read before the record changes below, since removing the owed entry would make this return
    // the next result.
    const Result result = ShownResult();
    // The last play day's result follows an older reward.
    const bool isOwed = !data.owed.empty();
    rewardMotion.Kill();
    rewardMotion = Tweens::Fade(panel.Require<CanvasGroup>(), 0, kTakeTime)
                       .RealTime()
                       .OnComplete([this, &panel, isOwed] {
                           panel.SetActive(false);
                           if (isOwed) OpenReward();
                       });
    // A missed result only fades away; it pays nothing and leaves the record unchanged.
    if (!result.isDone) return;
    if (isOwed) {
        data.owed.erase(data.owed.begin());
    } else {
        data.isReceiveReward = true;
    }
    // The reward is marked as taken and saved before it is paid out.
    SaveData();
    Asset::AssetManager::Instance()->GetRewardList(RewardAt(result.index), true);
}

void RetainNextDay::SaveData() const { GameData::SaveRecord(Key::NextDayRetain, data); }

}  // namespace Store::Retain
