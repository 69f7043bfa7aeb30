/*
 * Keeps the piggy bank's saved balance and draws it in two places, the panel and the strip on the
 * home screen. A drop raises the balance, saves it and redraws the panel at once, while the strip
 * waits for a once-a-second check that the player can see it. A take is first counted with the
 * shop, then pays out, empties the bank and is recorded for the daily recharge. The take's button,
 * tips and motions all follow from the balance and the takes left today.
 */
#include "shop/piggy/PiggyBank.h"

#include "core/flow/GlobalManager.h"
#include "core/save/Key.h"
#include "core/save/SavedRecord.h"
#include "core/utils/TimeUtils.h"
#include "economy/AssetManager.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "shop/day7/Day7Manager.h"
#include "shop/everyday/EveryDayManager.h"
#include "shop/store/StoreManager.h"
#include "ui/kit/Dialog.h"
#include "ui/kit/RedDot.h"
#include "ui/shell/MenuManager.h"

using namespace Engine;

namespace Store {

namespace {

constexpr char kAddAnimId[] = "PiggyAddAnim";
constexpr float kLightTurnSeconds = 4;
constexpr float kPigBreathSeconds = 0.5f;
constexpr float kPigBreathScale = 1.1f;
// Where the strip rests out of sight, and where it shows.
constexpr Vec2 kStripShown{0, 0};
constexpr Vec2 kStripHidden{600, 0};
constexpr float kTextRestY = 110;
constexpr float kTextRisenY = 160;

}  // namespace

void PiggyBank::Bind(Binder& bind) {
    bind.Field("openNum", openNum);
    bind.Field("maxNum", maxNum);
    bind.Field("rechargeValue", offer.cost);
    bind.Field("dailyCount", offer.dailyCount);
    bind.Field("detail", detail);
    bind.Field("buyBtn", buyBtn);
    bind.Field("entranceTip", entranceTip);
    bind.Field("getMoreTip", getMoreTip);
    bind.Field("openTip", openTip);
    bind.Field("hintText", hintText);
    bind.Field("getMoreText", getMoreText);
    bind.Field("againTip", againTip);
    bind.Field("againText", againText);
    bind.Field("contentDiamondText", contentDiamondText);
    bind.Field("contentProgress", contentProgress);
    bind.Field("lightIcon", lightIcon);
    bind.Field("piggyIcon", piggyIcon);
    bind.Field("homeMenu", homeMenu);
    bind.Field("addDiamondContent", addDiamondContent);
    bind.Field("addDiamondProgress", addDiamondProgress);
    bind.Field("addDiamondText", addDiamondText);
    bind.Action("OpenDetail", &PiggyBank::OpenDetail);
    bind.Action("CloseDetail", &PiggyBank::CloseDetail);
}

// The balance is loaded here because OnStart already draws it.
void PiggyBank::OnCreate() {
    Singleton::OnCreate();
    LoadData();
}

void PiggyBank::OnStart() {
    buyBtn->onClick.Add(*this, [this] { Take(); });
    hintText->SetParameter("bonus", kDiamondsPerBonus);
    hintText->SetParameter("max", maxNum);
    getMoreText->SetParameter("open", openNum);
    RefreshProgress();
    RefreshMainProgress();
    Manager::GlobalManager::Instance()->timeUpdateActionPerRealSec.Add(
        *this, [this] { ShowAddDiamondAnimWhenSeen(); });
}

void PiggyBank::OnDestroy() {
    // Stops the two endless motions before the base class finishes the teardown.
    ResetPiggyBank();
    Singleton::OnDestroy();
}

void PiggyBank::AddDiamond(int num) {
    // Only the balance before the drop is tested. With a maximum of 750, a drop of 30 at 740 is
    // accepted whole and leaves 770; the next one is refused.
    if (savedDiamond >= maxNum) return;
    savedDiamond += num;
    // Gathers what the strip has not shown yet: two drops of 30 behind an open panel later appear
    // as one "+60". It is not saved, so a new launch starts it at 0.
    addNum += num;
    SaveData();
    RefreshProgress();
}

bool PiggyBank::CanTake() const { return CanOpen() && StoreManager::TakesLeft(offer) > 0; }

void PiggyBank::Take() {
    // The button is hidden without a take, but a double tap may come after the payout. The take is counted
    // in the frame of the payout, so a kill keeps both or neither.
    if (!CanOpen() || !StoreManager::CountTake(offer)) return;
    // The take must be counted before this call, because the redraw inside it reads the takes left
    // to choose between the button and the countdown.
    OpenPiggyBank();
    EveryDay::EveryDayManager::Instance()->AddDailyRecharge(static_cast<float>(offer.cost));
}

void PiggyBank::OpenPiggyBank() {
    // Copied first, since the balance is set to 0 below while the payout is still needed for the
    // event's task.
    const int payout = savedDiamond;
    Asset::AssetManager::Instance()->GetRewardList(Asset::RewardInfo::Of(AssetType::Diamond, payout), true);
    const auto event = Day7::Day7Manager::Instance();
    // Without a running event manager the progress is filed under day 0.
    const int eventDay = event ? event->TodayValue() : 0;
    Day7::Day7Manager::AddDay7TaskProgress(Day7::Day7TaskType::Recharge, std::to_string(eventDay), payout);

    savedDiamond = 0;
    // Drops that are paid out before the strip showed them are no longer announced.
    addNum = 0;
    SaveData();

    RefreshProgress();
    RefreshMainProgress();
}

void PiggyBank::RefreshProgress() {
    ShowTakeState();
    contentDiamondText->SetText(std::to_string(savedDiamond));
    contentProgress->fillAmount = static_cast<float>(savedDiamond) / static_cast<float>(maxNum);
}

// Shows one of three states. With 525 needed, 540 saved and a take left gives the button and its
// tip; 300 saved and a take left gives the hint to collect more; no take left gives the countdown,
// whatever the balance.
void PiggyBank::ShowTakeState() {
    const bool isTakenToday = StoreManager::TakesLeft(offer) == 0;
    const bool canTake = CanOpen() && !isTakenToday;
    // The flag remembers that the take is already on show, so a further drop into an open bank
    // does not start the light and the pig's motion a second time. It must change together with
    // them.
    if (canTake && !isSetAllow) {
        isSetAllow = true;
        entranceTip->SetCount(1);
        buyBtn->GetNode().SetActive(true);
        openTip->SetActive(true);
        lightIcon->SetActive(true);
        lightIcon->SetRotation(0);
        lightTween =
            Tweens::Rotate(*lightIcon, -360, kLightTurnSeconds).Ease(Ease::Linear).Loops(kForever).RealTime();
        piggyTween = Tweens::ScaleY(*piggyIcon, kPigBreathScale, kPigBreathSeconds)
                         .Loops(kForever, LoopType::Yoyo)
                         .RealTime();
    } else if (!canTake && isSetAllow) {
        isSetAllow = false;
        entranceTip->SetCount(0);
        buyBtn->GetNode().SetActive(false);
        openTip->SetActive(false);
        ResetPiggyBank();
    }
    getMoreTip->SetActive(!canTake && !isTakenToday);
    againTip->SetActive(isTakenToday);
    // Runs on every redraw, so a countdown left from a used-up day ends as soon as a take is back.
    if (!isTakenToday) return againCountdown.Stop();
    // Drops go on arriving after the take, and each one redraws; the running countdown is left as
    // it is.
    if (againCountdown.IsRunning()) return;
    // With the clock set back, the day that begins may still be that of the take, and the count goes on.
    againCountdown.StartToMidnight(
        [this](float left) { againText->SetParameter("time", Utils::FormatHoursTime(left)); },
        [this] { ShowTakeState(); });
}

void PiggyBank::ResetPiggyBank() {
    // The motions are stopped before the pose is restored, as a live one would overwrite it. The
    // pig may be caught anywhere between its normal height and 1.1 times that, hence the return to
    // 1.
    lightTween.Kill();
    piggyTween.Kill();
    // On teardown these nodes may already be gone.
    if (lightIcon) lightIcon->SetActive(false);
    if (piggyIcon) piggyIcon->SetScale(1);
}

// Sets the strip's bar at once. AddDiamond leaves this bar alone, so that it still stands at the
// old level when the strip slides in and can be seen to grow.
void PiggyBank::RefreshMainProgress() {
    addDiamondProgress->fillAmount = static_cast<float>(savedDiamond) / static_cast<float>(maxNum);
}

void PiggyBank::ShowAddDiamondAnimWhenSeen() {
    const auto shell = Ui::MenuManager::Instance();
    // The menu must be active and fully faded in, with no panel open and no transition under way.
    // Until then the gathered amount waits for a later tick.
    const bool isSeen = homeMenu->IsActiveInTree() && homeMenu->Require<CanvasGroup>().alpha >= 1 &&
                        shell->OpenDetailCount() == 0 && !shell->IsInTransition();
    if (isSeen) ShowAddDiamondAnim();
}

void PiggyBank::ShowAddDiamondAnim() {
    if (addNum <= 0) return;
    addDiamondText->SetText("+" + std::to_string(addNum));
    Node& text = addDiamondText->GetNode();
    // The strip runs for 2.1 seconds but is checked every second, so a new drop can arrive while
    // it plays. The old run is ended first, or both would move the same nodes.
    Tweens::Kill(kAddAnimId);
    Tweens::Sequence(*this)
        .Id(kAddAnimId)
        .RealTime()
        .Insert(0, Tweens::Move(*addDiamondContent, kStripShown, 0.3f))
        .Insert(0.6f, Tweens::Fill(*addDiamondProgress,
                                   static_cast<float>(savedDiamond) / static_cast<float>(maxNum), 0.2f))
        .Insert(0.6f, Tweens::MoveY(text, kTextRisenY, 0.2f))
        .Insert(0.6f, Tweens::Fade(*addDiamondText, 1, 0.2f))
        .Insert(1.2f, Tweens::Fade(*addDiamondText, 0, 0.2f))
        .Insert(1.2f, Tweens::MoveY(text, kTextRestY, 0.2f))
        .Insert(1.7f, Tweens::Move(*addDiamondContent, kStripHidden, 0.4f));
    // Cleared once the text holds the amount, so the next tick does not play it again.
    addNum = 0;
}

void PiggyBank::OpenDetail() { detail->Open(); }

void PiggyBank::CloseDetail() { detail->Close(); }

// A missing balance starts at 0, and a negative one is raised to 0.
void PiggyBank::LoadData() { savedDiamond = std::max(GameData::LoadInt(Key::PiggyBank).value_or(0), 0); }

void PiggyBank::SaveData() const { GameData::SaveInt(Key::PiggyBank, savedDiamond); }

}  // namespace Store
