/*
 * Shows the price, the revives left and the free revive of a lost run, and counts down 15 real
 * seconds to the caller's callback. Two tweens run side by side: one for fades, replaced at each
 * Fade, and one for the countdown, which a fade must not stop. The panel doesn't close itself when
 * time is up; the callback has to call Close.
 */
#include "puzzle/settlement/RevivePanel.h"

#include "core/utils/NumberFormat.h"
#include "economy/AssetManager.h"
#include "economy/assets/PriceGate.h"
#include "engine/motion/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "puzzle/settlement/SettlementLook.h"

using namespace Engine;
using namespace Zumblo::SettlementLook;

namespace Zumblo {
namespace {

constexpr float ReviveCountdown = 15;
constexpr float kCloseDelay = 2;

}  // namespace

// Both start invisible because Fade gives only the alpha to reach, and the first opening has to
// rise from 0.
void RevivePanel::OnLoaded() {
    GetNode().At<Image>("Bg").color.a = 0;
    GetNode().At<CanvasGroup>("Content").alpha = 0;
}

void RevivePanel::Open(const Offer& offer, Callback onTimeUp) {
    GetNode().SetActive(true);
    GetNode().Require<Canvas>().BringToFront();
    Node& content = GetNode().At("Content");
    // Close turned this off, and the panel is used again for the next loss.
    content.Require<CanvasGroup>().takesTouches = true;
    content.At<Label>("BottomBtn/DiamondBtn/Cost").SetText(std::to_string(offer.diamonds));
    // The condition keeps its own copy of the price, as it may be asked again after the offer is
    // gone.
    Asset::PriceGate::Watch(content.At<Button>("BottomBtn/DiamondBtn"), [price = offer.diamonds] {
        return Asset::AssetManager::Instance()->Diamond() >= price;
    });
    content.At<Label>("ReviveCount/Text").SetText(std::to_string(offer.revivesLeft));
    content.At("BottomBtn/AdBtn").SetActive(offer.hasFreeRevive);

    // Giving up comes late, so that a player still tapping at the board doesn't do it by accident.
    Node& close = content.At("Close");
    close.Require<Label>().color.a = 0;
    close.Require<Button>().isHeld = true;
    // Has to come before the Insert below: Fade replaces the sequence, and anything added earlier
    // would be lost with it. The close button starts to appear and takes presses at 2 s, and is
    // fully visible at 2.3 s.
    Fade(kDimmerAlpha, 1);
    motion.Insert(kCloseDelay, Tweens::Fade(close.Require<Label>(), 1, kStepSeconds))
        .InsertCallback(kCloseDelay, [&close] { close.Require<Button>().isHeld = false; });
    StartCountdown(std::move(onTimeUp));
}

void RevivePanel::Close() {
    countdown.Kill();
    GetNode().At<CanvasGroup>("Content").takesTouches = false;
    Fade(0, 0);
    // Goes on the sequence that Fade has just built, so the node stays active until the fade-out
    // ends.
    motion.OnComplete([this] { GetNode().SetActive(false); });
}

void RevivePanel::Fade(float dimmerAlpha, float contentAlpha) {
    motion.Kill();
    motion = Tweens::Sequence(*this)
                 .RealTime()
                 .Insert(0, Tweens::Fade(GetNode().At<Image>("Bg"), dimmerAlpha, kStepSeconds))
                 .Insert(0, Tweens::Fade(GetNode().At<CanvasGroup>("Content"), contentAlpha, kStepSeconds));
}

void RevivePanel::StartCountdown(Callback onTimeUp) {
    const auto show = [this] {
        GetNode().At<Label>("Content/Countdown").SetText(Utils::FormatFixed(secondsLeft));
        GetNode().At<Image>("Content/TimeLeft/Fill").fillAmount = secondsLeft / ReviveCountdown;
    };
    // Set and shown at once, so that the value left by an earlier countdown is never on display.
    // At 7.5 seconds left the bar is filled to 7.5 / 15 = 0.5.
    secondsLeft = ReviveCountdown;
    show();
    countdown = Tweens::Value(*this, secondsLeft, 0, ReviveCountdown)
                    .Ease(Ease::Linear)
                    .RealTime()
                    .OnUpdate(show)
                    .OnComplete(std::move(onTimeUp));
}

}  // namespace Zumblo
