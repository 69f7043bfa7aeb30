/*
 * Slides the currency bar out and in and swaps its groups of counters. `Switch` records the wanted
 * group and starts a slide out, whose callback slides back in. `ShowCurrentGroup` runs at the end
 * of a slide, before its callback, so the groups change while the bar is out.
 */
#include "economy/assets/CurrencyBar.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Label.h"

using namespace Engine;

namespace Asset {
namespace {

constexpr float kOutY = 100;
constexpr float kInY = -100;
constexpr float kSlideTime = 0.2f;

}  // namespace

void CurrencyBar::Bind(Binder& bind) {
    bind.Field("assetContent", assetContent);
    bind.Field("moneyAsset", moneyAsset);
    bind.Field("coinAsset", coinAsset);
    bind.Field("diamondAsset", diamondAsset);
    bind.Field("adCouponText", adCouponText);
    bind.Field("mainAssetParent", mainAssetParent);
    bind.Field("factoryAssetParent", factoryAssetParent);
    bind.Field("drawAssetParent", drawAssetParent);
}

void CurrencyBar::SetText(AssetType type, std::string_view text) {
    Label& label = type == AssetType::AdCoupon ? *adCouponText : Counter(type).At<Label>("Text");
    label.SetText(text);
}

void CurrencyBar::Switch(AssetSceneType group) {
    // The group is recorded before the slide starts, so asking for the same one again while the
    // bar is moving doesn't restart it.
    if (std::exchange(curSceneType, group) == group) return;
    Slide(true, [this] { Slide(false, {}); });
}

void CurrencyBar::Slide(bool isHide, Callback callback) {
    Tweens::Kill(*assetContent);
    // A finished slide out left the content inactive, and it has to be active to be seen coming
    // back.
    assetContent->SetActive(true);
    Tweens::MoveY(*assetContent, isHide ? kOutY : kInY, kSlideTime)
        .RealTime()
        .OnComplete([this, isHide, callback = std::move(callback)] {
            assetContent->SetActive(!isHide);
            // After any slide, so that a switch that was cut short still takes effect.
            ShowCurrentGroup();
            if (callback) callback();
        });
}

Node& CurrencyBar::Counter(AssetType type) const {
    if (type == AssetType::Money) return *moneyAsset;
    // Whatever is neither money nor coin gets the diamond counter, so `SetText` sorts out coupons
    // before it calls this.
    return type == AssetType::Coin ? *coinAsset : *diamondAsset;
}

void CurrencyBar::ShowCurrentGroup() {
    const auto show = [this](Node& parent, AssetSceneType group) {
        parent.SetActive(group == curSceneType);
        if (parent.IsActive() && diamondAsset->Parent() != &parent) diamondAsset->SetParent(parent, false);
    };
    show(*mainAssetParent, AssetSceneType::Main);
    show(*factoryAssetParent, AssetSceneType::Factory);
    show(*drawAssetParent, AssetSceneType::Draw);
}

}  // namespace Asset
