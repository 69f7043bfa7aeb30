#pragma once

#include <string_view>

#include "core/types/AssetType.h"
#include "economy/assets/AssetSceneType.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace Asset {

// The counters at the top of the screen. One group of them shows at a time, and the diamond counter goes
// along from group to group.
class CurrencyBar {
public:
    void Bind(Engine::Binder& bind);

    // `type` is one of the wallet's four; a coupon has no icon to fly to.
    void SetText(AssetType type, std::string_view text);
    Engine::Node& Icon(AssetType type) const { return Counter(type).At("Icon"); }

    // Slides out, changes the group and slides back, unless that group is the current one.
    void Switch(AssetSceneType group);
    // Replaces a slide that is under way, whose callback is then dropped.
    void Slide(bool isHide, Engine::Callback callback);

private:
    Engine::Node& Counter(AssetType type) const;
    void ShowCurrentGroup();

    AssetSceneType curSceneType = AssetSceneType::Main;
    Engine::Ref<Engine::Node> assetContent;
    Engine::Ref<Engine::Node> moneyAsset;
    Engine::Ref<Engine::Node> coinAsset;
    Engine::Ref<Engine::Node> diamondAsset;
    Engine::Ref<Engine::Label> adCouponText;
    Engine::Ref<Engine::Node> mainAssetParent;
    Engine::Ref<Engine::Node> factoryAssetParent;
    Engine::Ref<Engine::Node> drawAssetParent;
};

}  // namespace Asset
