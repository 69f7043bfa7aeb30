#include "puzzle/reactions/ReactionText.h"

#include <array>

#include "core/ObjectPool.h"
#include "core/ResourceManager.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Random.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Label.h"
#include "ui/shell/MenuManager.h"

using namespace Engine;

namespace Zumblo::Soldier {
namespace {

// By element.
constexpr std::array<Color, 6> kColors{{{0.9254902f, 0.2588235f, 0.08235294f},
                                        {0.03921569f, 0.7176471f, 0.9411765f},
                                        {0.4481132f, 0.9788256f, 1},
                                        {0.7764706f, 0.3529412f, 0.9921569f},
                                        {0.4235294f, 0.9176471f, 0.007843137f},
                                        kWhite}};
constexpr float kScatter = 1;
constexpr float kPopScale = 2;
constexpr float kPopTime = 0.3f;
constexpr float kRise = 50;
constexpr float kRiseAt = 0.4f;
constexpr float kRiseTime = 0.8f;
constexpr float kFadeAt = 1.2f;
constexpr float kFadeTime = 0.2f;

}  // namespace

void ReactionText::Bind(Binder& bind) { bind.Field("text", text); }

Color ReactionText::ColorOf(::Soldier::ElementalForce element) {
    return kColors.at(static_cast<int>(element));
}

Label& ReactionText::ShowNear(Vec2 position, Color color) {
    auto& item = ObjectPool::Instance()
                     .Spawn("ElementalReaction", Manager::ResourceManager::GetUiItem("ElementalReaction"),
                            *Ui::MenuManager::Instance()->WorldCanvas)
                     .Require<ReactionText>();
    item.text->color = color;
    item.ShowAnim(position + Vec2{Random::Range(-kScatter, kScatter), Random::Range(-kScatter, kScatter)});
    return *item.text;
}

void ReactionText::ShowAnim(Vec2 position) {
    Node& item = GetNode();
    item.SetPosition(position);
    item.SetScale(kPopScale);
    text->color.a = 1;
    Tweens::Sequence(*this)
        .Insert(0, Tweens::Scale(item, 1, kPopTime))
        .Insert(kRiseAt, Tweens::LocalMoveY(item, kRise, kRiseTime).Relative())
        .Insert(kFadeAt, Tweens::Fade(*text, 0, kFadeTime))
        .RealTime()
        .OnComplete([this] { GetNode().SetActive(false); });
}

}  // namespace Zumblo::Soldier
