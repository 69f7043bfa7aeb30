// The motions that all dialogs share.

#include "core/audio/Audio.h"
#include "engine/motion/Tweens.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "ui/shell/MenuManager.h"

using namespace Engine;

namespace Ui {
namespace {

constexpr float kDimmerAlpha = 0.8f;
constexpr float kFadeInTime = 0.4f;
constexpr float kFadeOutTime = 0.2f;
constexpr float kSlideTime = 0.3f;
constexpr float kHopDepth = 108;
constexpr float kPageDepth = 200;
constexpr float kArrowTravel = 300;

// Both fades start at 0 and run side by side. The root needs an Image at "Bg" and a CanvasGroup at
// "Content".
void Fade(const Tween& sequence, Node& root, float dimmerAlpha, float contentAlpha, float seconds) {
    sequence.Insert(0, Tweens::Fade(root.At<Image>("Bg"), dimmerAlpha, seconds))
        .Insert(0, Tweens::Fade(root.At<CanvasGroup>("Content"), contentAlpha, seconds));
}

// The node is moved to its starting place at once, not when the sequence plays, so it isn't seen
// at rest first.
void SlideIn(const Tween& sequence, Node& node, Vec2 rest, Vec2 offset) {
    node.SetAnchoredPosition(rest + offset);
    sequence.Insert(0, Tweens::Move(node, rest, kSlideTime));
}

void BringInArrow(const Tween& sequence, Node* arrow, float offset) {
    if (!arrow) return;
    Image& image = arrow->Require<Image>();
    image.color.a = 0;
    sequence.Insert(0, Tweens::Fade(image, 1, kSlideTime));
    // The arrow's present position is taken as its resting place, so it must stand there when an
    // opening is built.
    SlideIn(sequence, *arrow, arrow->AnchoredPosition(), {offset, 0});
}

}  // namespace

void MenuManager::OpenDetailAnim(Node& root, const Tween& sequence, Vec2 rest) {
    Node& content = root.At("Content");
    content.SetAnchoredPosition(rest - Vec2{0, kHopDepth});
    // The wobble below starts from an upright dialog, even if an earlier one was cut short.
    content.SetRotation(0);
    Fade(sequence, root, kDimmerAlpha, 1, kFadeInTime);
    // The moves are relative and must cancel the starting depth: -108 + 150 - 60 + 18 = 0. The
    // content thus passes its rest by 42, sinks to 18 below it by 0.45 s, waits until 0.55 s and
    // settles at 0.75 s. A change to one distance needs a matching change in another, or the
    // dialog ends off its place.
    sequence.Insert(0, Tweens::MoveY(content, 150, 0.25f).Relative().Ease(Ease::OutSine))
        .Insert(0.25f, Tweens::MoveY(content, -60, 0.2f).Relative().Ease(Ease::InSine))
        .Insert(0.55f, Tweens::MoveY(content, 18, 0.2f).Relative().Ease(Ease::InSine))
        .Insert(0.2f, Tweens::Rotate(content, 1, 0.1f).Ease(Ease::OutCubic))
        .Insert(0.35f, Tweens::Rotate(content, 0, 0.35f).Ease(Ease::InSine));
}

void MenuManager::OpenFullScreenAnim(Node& root, const Tween& sequence, Vec2 rest) {
    Fade(sequence, root, 1, 1, kSlideTime);
    SlideIn(sequence, root.At("Content"), rest, {0, -kPageDepth});
}

void MenuManager::OpenListAnim(Node& root, const Tween& sequence, Vec2 rest) {
    Node& content = root.At("Content");
    // Only the content fades in here; a "Bg" keeps the alpha it has.
    sequence.Insert(0, Tweens::Fade(content.Require<CanvasGroup>(), 1, kSlideTime));
    // Content 600 units high starts 300 below its rest.
    SlideIn(sequence, content, rest, {0, -content.Size().y / 2});
    BringInArrow(sequence, root.Find("PrevBtn"), -kArrowTravel);
    BringInArrow(sequence, root.Find("NextBtn"), kArrowTravel);
}

void MenuManager::PlayForwardDetailAnim(const Tween& sequence) {
    Audio::Play(Audio::AudioType::Click);
    sequence.PlayForward();
}

void MenuManager::PlayBackwardsDetailAnim(Node& root, const Tween& sequence) {
    Audio::Play(Audio::AudioType::Click);
    // Only the two alphas change, so the content fades where it stands.
    Fade(sequence, root, 0, 0, kFadeOutTime);
}

}  // namespace Ui
