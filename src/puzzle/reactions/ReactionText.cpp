/*
 * Shows a short floating word or number in the world, using pooled items. `ShowNear` takes an
 * item, sets its colour and words and scatters its position; `ShowAnim` then keeps it on screen
 * and plays it until it deactivates itself.
 */
#include "puzzle/reactions/ReactionText.h"

#include "core/ObjectPool.h"
#include "core/ResourceManager.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Label.h"
#include "ui/shell/MenuManager.h"

using namespace Engine;

namespace Zumblo::Soldier {
namespace {

// The steps follow on from each other: the rise starts at 0.4 and ends at 1.2, just as the fade
// begins, and the whole ends at 1.4.
constexpr float kScatter = 1;
constexpr float kPopScale = 2;
constexpr float kPopTime = 0.3f;
constexpr float kRise = 50;
constexpr float kRiseAt = 0.4f;
constexpr float kRiseTime = 0.8f;
constexpr float kFadeAt = 1.2f;
constexpr float kFadeTime = 0.2f;

// The roads run close to the screen's edges, over which a long word would hang.
Vec2 KeptOnScreen(Vec2 position, const Label& text) {
    // Uses the parent's scale because the item itself is still to be popped and settles at 1. A
    // width of 200 with an outline of 4 at scale 0.01 gives 1.04.
    const float halfWidth =
        (text.PreferredSize().x / 2 + text.outline) * text.GetNode().Parent()->Transform().xAxis.Length();
    const Rect screen = Screen::Bounds();
    position.x = std::max(position.x, Camera::ScreenToWorld(screen.min).x + halfWidth);
    // Applied last, so the right edge wins if the text is wider than the screen.
    position.x = std::min(position.x, Camera::ScreenToWorld(screen.max).x - halfWidth);
    return position;
}

}  // namespace

void ReactionText::Bind(Binder& bind) { bind.Field("text", text); }

void ReactionText::ShowNear(Vec2 position, Color color, const std::string& words) {
    auto& item = ObjectPool::Instance()
                     .Spawn("ElementalReaction", Manager::ResourceManager::GetUiItem("ElementalReaction"),
                            *Ui::MenuManager::Instance()->WorldCanvas)
                     .Require<ReactionText>();
    item.text->color = color;
    // Must come before `ShowAnim`, which measures the text to place it.
    item.text->SetText(words);
    item.ShowAnim(position + Vec2{Random::Range(-kScatter, kScatter), Random::Range(-kScatter, kScatter)});
}

void ReactionText::ShowAnim(Vec2 position) {
    Node& item = GetNode();
    item.SetPosition(KeptOnScreen(position, *text));
    item.SetScale(kPopScale);
    // A reused item ended its last run faded out, so it must be made opaque again.
    text->color.a = 1;
    Tweens::Sequence(*this)
        .Insert(0, Tweens::Scale(item, 1, kPopTime))
        .Insert(kRiseAt, Tweens::LocalMoveY(item, kRise, kRiseTime).Relative())
        .Insert(kFadeAt, Tweens::Fade(*text, 0, kFadeTime))
        .RealTime()
        .OnComplete([this] { GetNode().SetActive(false); });
}

}  // namespace Zumblo::Soldier
