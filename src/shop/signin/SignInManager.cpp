/*
 * Leads the player through a cycle of seven daily rewards, from a saved time and count to a grid
 * of day cells. On start, DailyReward decides whether today is already claimed and InitSignIn then
 * fills the cells; that order matters, because SignInDone must see a finished count of 7 before
 * InitSignIn sets it back to 0. A claim grants the reward, advances and saves `info`, and hands
 * over to SignInDone, which counts down to midnight. The end of that countdown opens the next cell
 * through SetTodaySignIn, so the dialog keeps going without a restart.
 */
#include "shop/signin/SignInManager.h"

#include "core/BaseAction.h"
#include "core/audio/Audio.h"
#include "core/save/Key.h"
#include "core/save/LocalData.h"
#include "core/save/SavedRecord.h"
#include "core/utils/GameClock.h"
#include "core/utils/TimeUtils.h"
#include "economy/AssetManager.h"
#include "engine/motion/Animator.h"
#include "engine/records/Table.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/kit/Dialog.h"
#include "ui/kit/RowList.h"
#include "ui/shell/MenuManager.h"

using namespace Engine;

namespace Ui {
namespace {

// How long the dialog stays open after a claim; further claims are refused for the same time.
constexpr float kCloseDelay = 1;
constexpr float kRunDelay = 0.2f;
constexpr float kIdleDelay = 0.15f;
constexpr float kClaimedOutline = 4;
constexpr char kRewardCell[] = "SignIn/Reward";

void Whiten(Label& label) {
    label.color = kWhite;
    label.outline = kClaimedOutline;
}

}  // namespace

void SignInManager::Bind(Binder& bind) {
    bind.Field("signInData", signInData);
    bind.Field("signInDetail", signInDetail);
    bind.Field("signInTip", signInTip);
    bind.Field("signInTipText", signInTipText);
    bind.Field("countdown", countdown);
    bind.Field("countdownText", countdownText);
    bind.Field("signInEntrance", signInEntrance);
    bind.Field("dailyActiveBg", dailyActiveBg);
    bind.Field("anim", anim);
    bind.Action("OpenSignIn", &SignInManager::OpenSignIn);
    bind.Action("CloseSignIn", &SignInManager::CloseSignIn);
}

void SignInManager::OnCreate() {
    config = &LoadTable<SignInData>(signInData);
    const std::optional<SignInInfo> saved = GameData::LoadRecord<SignInInfo>(Key::DailySignIn);
    // A record without a time counts as no claim, which keeps IsSignedInToday from parsing an
    // empty string.
    hasSaved = saved && !saved->signInTime.empty();
    info = saved.value_or(SignInInfo{});
}

void SignInManager::OnStart() {
    DailyReward();
    InitSignIn();
}

bool SignInManager::IsSignedInToday() const {
    // `hasSaved` is tested first because the parsed result is dereferenced unchecked. A clock set
    // back still counts as signed in: with a last claim on the 10th, the 9th is not a later day.
    return hasSaved && !Utils::GameClock::IsLaterDay(*DateTime::Parse(info.signInTime));
}

void SignInManager::DailyReward() {
    if (IsSignedInToday()) return SignInDone();
    // This stands in memory only. `hasSaved` stays false, and ReceiveReward writes the real time
    // over it before anything is saved.
    if (!hasSaved) info.signInTime = Utils::GameClock::Now().Date().AddDays(-1).ToString();
    if (GameData::LocalData::GetGlobalBool(Key::GameInit))
        MenuManager::Instance()->AddDialog([this] { OpenSignIn(); }, -1);
}

void SignInManager::InitSignIn() {
    dailyList = signInDetail->GetNode().At("Content/List");
    // A new cycle, saved with its first claim.
    if (info.cumulativeNum >= SignInData::CycleDays) info.cumulativeNum = 0;
    // Days are counted from 0, so with three claims made, cells 0 to 2 show as done and cell 3 is
    // the next to open. The table needs an entry for each cell in the scene, or `at` throws.
    for (int day = 0; day < dailyList->ChildCount(); ++day) {
        Node& cell = dailyList->Child(day);
        cell.At<Label>("Day").SetParameter("value", day + 1);
        cell.At("ReceiveText").SetActive(false);
        const bool isClaimed = day < info.cumulativeNum;
        cell.At("Done").SetActive(isClaimed);
        const auto& rewards = config->dailyRewardList.at(day).dailyRewardList;
        ShowRows(cell.At("Rewards"), kRewardCell, static_cast<int>(rewards.size()),
                 [&rewards](Node& row, int index) {
                     row.At<Label>("Num").SetText("x" + std::to_string(rewards[index].rewardNum));
                     row.At<Image>("Icon").sprite =
                         Asset::AssetManager::Instance()->GetAssetIcon(rewards[index]).icon;
                 });
        // This comes after ShowRows because Highlight also whitens the numbers in the reward rows.
        if (isClaimed) Highlight(cell);
    }
    if (!IsSignedInToday()) SetTodaySignIn();
}

void SignInManager::Highlight(Node& cell) const {
    cell.Require<Image>().sprite = dailyActiveBg;
    Whiten(cell.At<Label>("Day"));
    Whiten(cell.At<Label>("ReceiveText"));
    for (Node* reward : cell.At("Rewards").Children()) Whiten(reward->At<Label>("Num"));
}

// Opens the cell of the next claim, at start or when midnight passes. The count is a valid index
// here: InitSignIn wraps a full cycle to 0, and SignInDone stops the countdown once the seventh
// claim is made.
void SignInManager::SetTodaySignIn() {
    countdown->SetActive(false);
    signInTipText->SetActive(true);
    signInTip->SetActive(true);
    ShowMoreTip(true);
    Node& cell = dailyList->Child(info.cumulativeNum);
    Highlight(cell);
    cell.At("ReceiveText").SetActive(true);
    // Each cell carries a button that is switched off until its day can be claimed.
    Button& button = cell.Require<Button>();
    button.SetEnabled(true);
    // Removing this object's handler first leaves one on the button, even if the same cell is
    // opened again.
    button.onClick.Remove(*this);
    button.onClick.Add(*this, [this, &cell, &button] {
        // Midnight can open the next cell while the last claim is still closing. Without this test
        // a press would mark the cell done although ReceiveReward refuses to grant it.
        if (isReceiveReward) return;
        button.SetEnabled(false);
        cell.At("ReceiveText").SetActive(false);
        cell.At("Done").SetActive(true);
        ReceiveReward();
    });
}

void SignInManager::ReceiveReward() {
    if (isReceiveReward) return;
    isReceiveReward = true;
    Audio::Play(Audio::AudioType::SignIn);
    // The reward is looked up before the count goes up: the first claim reads entry 0 and leaves
    // the count at 1.
    Asset::AssetManager::Instance()->GetRewardList(
        config->dailyRewardList.at(info.cumulativeNum).dailyRewardList, true);
    info.signInTime = Utils::GameClock::Now().ToString();
    ++info.cumulativeNum;
    hasSaved = true;
    SaveData();
    // SignInDone below runs at once and only the closing waits. The flag is cleared even if the
    // player has closed the dialog by hand in the meantime.
    AfterReal(kCloseDelay, [this] {
        CloseSignIn();
        isReceiveReward = false;
    });
    SignInDone();
}

void SignInManager::SignInDone() {
    if (info.cumulativeNum >= SignInData::CycleDays) {
        // The tip is cleared while the entrance still exists, since ShowMoreTip needs its id.
        ShowMoreTip(false);
        signInRefreshTime.Stop();
        if (signInEntrance) signInEntrance->Destroy();
        return;
    }
    countdown->SetActive(true);
    signInTipText->SetActive(false);
    signInTip->SetActive(false);
    ShowMoreTip(false);
    signInRefreshTime.StartToMidnight(
        [this](float left) { countdownText->SetText(Utils::FormatHoursTime(left)); },
        // With the clock set back, the date that begins may still be that of the last claim.
        [this] { IsSignedInToday() ? SignInDone() : SetTodaySignIn(); });
}

void SignInManager::ShowMoreTip(bool isTip) {
    if (signInEntrance) BaseAction::MoreState(signInEntrance->Id(), isTip);
}

void SignInManager::OpenSignIn() {
    if (signInDetail->IsOpen()) return;
    signInDetail->Open();
    AfterReal(kRunDelay, [this] { anim->SetTrigger("Run"); });
}

void SignInManager::CloseSignIn() {
    // The delayed close after a claim may find the dialog already closed; returning here keeps
    // DialogDone from being reported a second time.
    if (!signInDetail->IsOpen()) return;
    signInDetail->Close();
    MenuManager::Instance()->DialogDone();
    AfterReal(kIdleDelay, [this] { anim->SetTrigger("Idle"); });
}

void SignInManager::SaveData() const { GameData::SaveRecord(Key::DailySignIn, info); }

}  // namespace Ui
