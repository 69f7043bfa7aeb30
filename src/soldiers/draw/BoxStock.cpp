/*
 * Runs the stock of one kind of box: it loads the two counts, wires the buy and combine buttons
 * and keeps the texts in step. Load must come before Start, which reads the prices, and the three
 * public references must be set by then. Later changes go through AddBoxes and AddFragments, which
 * add and save before anything is redrawn. Opening is left to the callback given to Start, which
 * runs after owned boxes have been taken off.
 */
#include "soldiers/draw/BoxStock.h"

#include "core/save/SavedRecord.h"
#include "core/utils/Saturate.h"
#include "core/utils/TextUtils.h"
#include "economy/AssetManager.h"
#include "economy/assets/PriceGate.h"
#include "economy/rewards/FlyIn.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "soldiers/draw/DrawData.h"
#include "ui/shell/MenuManager.h"

using namespace Engine;
using Asset::AssetManager;

namespace Store::Draw {
namespace {

constexpr int kFragmentSynthesisNeedCount = 100;
constexpr int kBatch = 10;

// The count is fixed, so the flight looks the same however many boxes were made.
Asset::FlyIn BoxFlyIn(const Sprite* icon) {
    return {.item = "UiAddAsset",
            .sprite = icon,
            .count = 6,
            .startScale = 1.5f,
            .scatter = 150,
            .burstStep = 0,
            .pause = 0.25f,
            .pauseStep = 0.05f,
            .flightTime = 0.4f,
            .endScale = 1,
            .spin = 0,
            .arcHeight = 0};
}

}  // namespace

BoxStock::BoxStock(AssetType box, std::string boxKey, std::string fragmentKey)
    : box(box), boxKey(std::move(boxKey)), fragmentKey(std::move(fragmentKey)) {}

void BoxStock::Load(const DrawRewardCostInfo& prices) {
    // Only the address is kept, so the prices must outlive this object.
    costInfo = &prices;
    boxes = std::max(GameData::LoadInt(boxKey).value_or(0), 0);
    fragments = std::max(GameData::LoadInt(fragmentKey).value_or(0), 0);
}

void BoxStock::Start(const std::function<bool()>& canOpen, const Open& open) {
    const auto sell = [&](std::string_view button, int count, int price) {
        // Copies both callbacks, since the handler runs after Start's references have ended.
        content->At<Button>(button).onClick.Add(*this, [=, this] {
            if (canOpen()) Buy(count, price, open);
        });
    };
    sell("BuyBtnOne", 1, costInfo->oneCost);
    sell("BuyBtnTen", kBatch, costInfo->tenCost);
    // Below a hundred the button looks unable, and a press says what is missing.
    Button& combine = fragmentItem->At<Button>("SynthesisBtn");
    combine.onClick.Add(*this, [this] { SynthesisFragment(); });
    // Both events lead to the same method, which tells the two cases apart by itself.
    combine.onRefused.Add(*this, [this] { SynthesisFragment(); });
    RefreshBoxCount();
    RefreshBoxFragmentCount();
}

void BoxStock::AddBoxes(int change, bool isRefresh) {
    boxes = Utils::SaturatingAdd(boxes, change);
    GameData::SaveInt(boxKey, boxes);
    if (isRefresh) RefreshBoxCount();
}

void BoxStock::AddFragments(int change) {
    fragments = Utils::SaturatingAdd(fragments, change);
    GameData::SaveInt(fragmentKey, fragments);
    RefreshBoxFragmentCount();
}

int BoxStock::BoxesInFragments() const { return fragments / kFragmentSynthesisNeedCount; }

void BoxStock::SynthesisFragment() {
    // Counted before the fragments are taken: 250 make 2 boxes and leave 50.
    const int made = BoxesInFragments();
    if (made <= 0) return Ui::MenuManager::Instance()->OpenProhibitTip(ProhibitTipType::NotAssetFragment);
    AddFragments(-made * kFragmentSynthesisNeedCount);
    // The boxes are saved now, but the number on screen waits for the end of the fly-in.
    AddBoxes(made, false);
    const auto assets = AssetManager::Instance();
    BoxFlyIn(assets->GetAssetIcon(box))
        .Play(*assets->AssetAnimParent, {}, countText->GetNode().At("../Icon"),
              [this] { RefreshBoxCount(); });
}

void BoxStock::Buy(int count, int price, const Open& open) {
    // Owned boxes never pay for part of a batch: with 7 of them, ten cost the full tenCost and the
    // 7 stay.
    if (boxes < count) return AssetManager::Instance()->AssetConsumptionDiamond(price, [&] { open(count); });
    AddBoxes(-count, true);
    open(count);
}

void BoxStock::RefreshBoxCount() const {
    countText->SetText(std::to_string(boxes));
    RefreshBuyButton(content->At("BuyBtnOne"), 1, costInfo->oneCost);
    RefreshBuyButton(content->At("BuyBtnTen"), kBatch, costInfo->tenCost);
    content->At("BuyBtnTen/Off").SetActive(boxes < kBatch);
}

void BoxStock::RefreshBuyButton(const Node& button, int count, int price) const {
    const bool isOwned = boxes >= count;
    // Whether the boxes cover the batch is fixed here, so this has to run again after their number
    // changes. The diamonds are read each time the condition is asked.
    Asset::PriceGate::Watch(button.Require<Button>(), [isOwned, price] {
        return isOwned || AssetManager::Instance()->Diamond() >= price;
    });
    button.At<Image>("Icon").sprite =
        AssetManager::Instance()->GetAssetIcon(isOwned ? box : AssetType::Diamond);
    // With 12 boxes the button for ten reads 12/10.
    button.At<Label>("Cost").SetText(isOwned ? fmt::format("{}/{}", boxes, count)
                                             : Utils::GetCurrencySymbol(costInfo->buyType) +
                                                   std::to_string(price));
}

void BoxStock::RefreshBoxFragmentCount() const {
    fragmentItem->At<Label>("Text").SetText(fmt::format("{}/{}", fragments, kFragmentSynthesisNeedCount));
    // The text can pass the need, as in 250/100, but the bar stops at full.
    fragmentItem->At<Image>("Progress").fillAmount =
        std::min(static_cast<float>(fragments) / kFragmentSynthesisNeedCount, 1.0f);
    fragmentItem->At<Button>("SynthesisBtn").interactable = BoxesInFragments() > 0;
}

}  // namespace Store::Draw
