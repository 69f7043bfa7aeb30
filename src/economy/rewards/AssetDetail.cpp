/*
 * Opens and closes the reward bubble with one fade, played forward or backward. `Open` builds it
 * on first use and fills in the content, while `Close` only starts the way back, and the node is
 * switched off once the fade has rewound. `isOpenDetail` flips as soon as either is called, so a
 * bubble that is still fading out can be opened again.
 */
#include "economy/rewards/AssetDetail.h"

#include "core/audio/Audio.h"
#include "engine/base/Enum.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

using namespace Engine;

namespace Asset {
namespace {

constexpr float kFadeTime = 0.3f;

}  // namespace

void AssetDetail::Bind(Binder& bind) { bind.Action("Close", &AssetDetail::Close); }

void AssetDetail::Open(const RewardInfo& info, const Sprite* icon) {
    if (std::exchange(isOpenDetail, true)) return;
    if (!openDetailAnim) BuildFade();
    GetNode().SetActive(true);
    openDetailAnim.PlayForward();

    const Node& content = GetNode().At("Content");
    content.At<Image>("Icon").sprite = icon;
    content.At<Label>("Num").SetParameter("value", info.rewardNum);
    // An amount of 0 or less shows no number.
    content.At("Num").SetActive(info.rewardNum > 0);
    content.At<Label>("Title").SetTerm("asset/title/" + EnumName(info.assetType));
    content.At<Label>("Describe").SetTerm("asset/describe/" + EnumName(info.assetType));
    Audio::Play(Audio::AudioType::Click);
}

void AssetDetail::Close() {
    if (std::exchange(isOpenDetail, false)) openDetailAnim.PlayBackwards();
}

void AssetDetail::BuildFade() {
    // `KeepAlive` keeps the finished tween for the next opening or closing, and `Paused` leaves
    // the start to `Open`.
    openDetailAnim = Tweens::Fade(GetNode().At<CanvasGroup>("Content"), 1, kFadeTime)
                         .RealTime()
                         .KeepAlive()
                         .Paused()
                         .OnRewind([this] { GetNode().SetActive(false); });
}

}  // namespace Asset
