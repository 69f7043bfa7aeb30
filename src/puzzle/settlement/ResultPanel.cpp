/*
 * Fills a result panel from a run's figures and plays its opening and closing. Open activates the
 * node, fills it and starts the opening; Close fades it out and deactivates the node at the end.
 * Both animations share one tween, so each kills the last before it builds its own, and both run
 * in real time because the settlement holds game time while the panel is up.
 */
#include "puzzle/settlement/ResultPanel.h"

#include "economy/RewardItem.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "puzzle/settlement/RunResult.h"
#include "puzzle/settlement/SettlementLook.h"

using namespace Engine;
using namespace Zumblo::SettlementLook;

namespace Zumblo {
namespace {

// Seconds from the start of the opening. With steps of 0.3 s the title is done at 0.5, the content
// at 0.9 and the buttons at 1.5, which is when presses begin to count.
constexpr float kTitleAt = 0.2f;
constexpr float kContentAt = 0.6f;
constexpr float kButtonsAt = 1.2f;
constexpr float kCloseSeconds = 0.2f;

}  // namespace

void ResultPanel::Bind(Binder& bind) { bind.Field("buttons", buttons); }

// Has to be read before the first opening, which flattens the content to height 0 and then unrolls
// it to this size.
void ResultPanel::OnLoaded() { contentSize = GetNode().At("Content").Size(); }

void ResultPanel::Open(const RunResult& result) {
    GetNode().SetActive(true);
    GetNode().Require<Canvas>().BringToFront();
    Show(result);
    PlayOpening();
}

void ResultPanel::Show(const RunResult& result) {
    Node& content = GetNode().At("Content");
    Label& describe = content.At<Label>("Describe");
    describe.SetParameter("wave", result.passLevel);
    describe.SetParameter("defeat", result.defeatCount);
    Asset::ShowRewards(content.At("NormalReward/List"), result.normalRewards);
    Asset::ShowRewards(content.At("AdReward/List"), result.extraRewards);
    // The badge is optional: a panel without that node just goes without it.
    if (Node* badge = content.Find("FirstReward")) badge->SetActive(result.isFirstReward);
}

void ResultPanel::PlayOpening() {
    Image& dimmer = GetNode().At<Image>("Bg");
    Node& title = GetNode().At("Title");
    Node& content = GetNode().At("Content");
    // Undoes an earlier Close, which leaves the whole group at alpha 0.
    GetNode().Require<CanvasGroup>().alpha = 1;
    dimmer.color.a = 0;
    title.SetScale({0, 1});
    content.SetSize({contentSize.x, 0});
    SetPressable(false);

    motion.Kill();
    motion = Tweens::Sequence(*this)
                 .RealTime()
                 .Insert(0, Tweens::Fade(dimmer, kDimmerAlpha, kStepSeconds))
                 .Insert(kTitleAt, Tweens::ScaleX(title, 1, kStepSeconds).Ease(Ease::OutBack))
                 .Insert(kContentAt, Tweens::Size(content, contentSize, kStepSeconds))
                 .OnComplete([this] { SetPressable(true); });
    for (const Ref<Button>& button : buttons) {
        button->GetNode().SetScale(0);
        motion.Insert(kButtonsAt, Tweens::Scale(button->GetNode(), 1, kStepSeconds).Ease(Ease::OutBack));
    }
}

void ResultPanel::Close() {
    SetPressable(false);
    // An opening still under way would pull the same buttons to full size while this shrinks them.
    motion.Kill();
    motion = Tweens::Sequence(*this)
                 .RealTime()
                 .Insert(0, Tweens::Fade(GetNode().Require<CanvasGroup>(), 0, kCloseSeconds))
                 .OnComplete([this] { GetNode().SetActive(false); });
    for (const Ref<Button>& button : buttons)
        motion.Insert(0, Tweens::Scale(button->GetNode(), 0, kCloseSeconds));
}

void ResultPanel::SetPressable(bool isPressable) {
    for (const Ref<Button>& button : buttons) button->isHeld = !isPressable;
}

}  // namespace Zumblo
