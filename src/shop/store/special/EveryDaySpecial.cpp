/*
 * Draws six offers from a table, shows each in the cell of its slot and sells it once. The saved
 * state holds an offer as its commodity id alone, so price and reward are looked up in the table
 * when a cell is shown or bought. OnCreate loads or draws the offers before OnStart fills the
 * cells. A refresh, by button or at midnight, draws, saves, refills the cells and then animates
 * them. A purchase grants its reward from the payment's callback, then marks the slot and saves.
 */
#include "shop/store/special/EveryDaySpecial.h"

#include <algorithm>

#include "core/amount/CoinUnit.h"
#include "core/audio/Audio.h"
#include "core/save/Key.h"
#include "core/save/SavedRecord.h"
#include "core/utils/GameClock.h"
#include "core/utils/RandomSequence.h"
#include "core/utils/TimeUtils.h"
#include "economy/AssetManager.h"
#include "economy/assets/PriceGate.h"
#include "engine/motion/Tweens.h"
#include "engine/records/Table.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "soldiers/SoldierManager.h"
#include "soldiers/catalogue/SoldierData.h"

using namespace Engine;

namespace Store::Special {

namespace {

float IconScale(AssetType type) {
    switch (type) {
        case AssetType::NormalBox:
        case AssetType::AdvancedBox:
        case AssetType::Energy:
            return 0.5f;
        case AssetType::SoldierFragment:
            return 0.7f;
        default:
            return 1;
    }
}

}  // namespace

void EveryDaySpecial::Bind(Binder& bind) {
    bind.Field("specialData", specialTable);
    bind.Field("content", content);
    bind.Field("refreshBtn", refreshBtn);
    bind.Field("refreshCost", refreshCost);
    bind.Field("countdownText", countdownText);
}

void EveryDaySpecial::OnCreate() {
    data = LoadTable<SpecialData>(specialTable);
    // A record whose list is not six ids long is turned down, and the code below then draws anew
    // as if nothing had been saved.
    const auto saved = GameData::LoadRecord<EveryDaySpecialState>(
        Key::EveryDaySpecial,
        [](const EveryDaySpecialState& saved) { return std::ssize(saved.currentSpecials) == kSlots; });
    if (saved) {
        state = *saved;
        // This reset is not saved at once: if the game closes before the next Save, the next start
        // finds the old day and makes the same reset.
        if (Utils::GameClock::IsLaterDay(state.refreshTime)) {
            state.count = 0;
            state.refreshTime = Utils::GameClock::Now();
        }
        return;
    }
    state = {.count = 0, .refreshTime = Utils::GameClock::Now().AddDays(-1)};
    RefreshEveryDaySpecialCommodityInfo();
}

void EveryDaySpecial::OnStart() {
    StartMidnightCountdown();
    ShowRefreshCost();
    refreshBtn->onClick.Add(*this, [this] { Refresh(); });
    RefreshEveryDaySpecialCommodityItem();
}

void EveryDaySpecial::StartMidnightCountdown() {
    refreshCountdown.StartToMidnight(
        [this](float left) { countdownText->SetText(Utils::FormatHoursTime(left)); },
        [this] {
            // Cleared before the draw below, because that draw saves the state. A free refresh
            // made on Monday gives 0 again at the midnight that begins Tuesday; a refresh time
            // that is not on an earlier day leaves the count as it is.
            if (Utils::GameClock::IsLaterDay(state.refreshTime)) state.count = 0;
            ShowRefreshCost();
            RefreshEveryDaySpecialCommodityInfo();
            RefreshEveryDaySpecialCommodityItem();
            PopCells();
            StartMidnightCountdown();
        });
}

void EveryDaySpecial::ShowRefreshCost() {
    const bool isFree = state.count <= 0;
    refreshCost->SetText(isFree ? "0" : std::to_string(RefreshEveryDaySpecialDiamond));
    // The condition holds a copy of `isFree`, so this method must run again whenever the count
    // changes between free and paid; otherwise the button would be judged by the old price.
    Asset::PriceGate::Watch(*refreshBtn, [isFree] {
        return isFree || Asset::AssetManager::Instance()->Diamond() >= RefreshEveryDaySpecialDiamond;
    });
}

void EveryDaySpecial::Refresh() {
    const auto redraw = [this] {
        RefreshEveryDaySpecialCommodityInfo();
        RefreshEveryDaySpecialCommodityItem();
        PopCells();
    };
    if (state.count > 0) {
        Asset::AssetManager::Instance()->AssetConsumptionDiamond(RefreshEveryDaySpecialDiamond, redraw);
        return;
    }
    // Both are set before `redraw`, whose draw saves them; set after it, a restart could give the
    // free refresh a second time.
    state.count = 1;
    state.refreshTime = Utils::GameClock::Now();
    ShowRefreshCost();
    redraw();
}

void EveryDaySpecial::RefreshEveryDaySpecialCommodityInfo() {
    // Purchases are kept by slot, so they must go with the old offers: a 2 left here would show
    // the new offer of slot 2 as bought.
    state.doneBuyList.clear();
    state.currentSpecials.clear();
    for (const int index : Utils::GetRandomSequence(0, std::ssize(data.specialInfo), kSlots))
        state.currentSpecials.push_back(data.specialInfo[index].commodityId);
    Save();
}

void EveryDaySpecial::RefreshEveryDaySpecialCommodityItem() {
    const int slots = std::min<int>(std::ssize(state.currentSpecials), content->ChildCount());
    for (int slot = 0; slot < slots; ++slot) {
        // An offer that an update took out of the table leaves its cell as it was.
        if (const SpecialInfo* info = data.Find(state.currentSpecials[slot]))
            ShowCell(content->Child(slot), slot, *info);
    }
}

void EveryDaySpecial::ShowCell(Node& cell, int slot, const SpecialInfo& info) {
    const auto assets = Asset::AssetManager::Instance();
    const Asset::RewardInfo& reward = info.assetInfo;
    auto& details = cell.Require<Button>();
    // A cell is filled again at each refresh, so the old handlers go first; otherwise one tap
    // would also run those of earlier offers.
    details.onClick.Clear();
    details.onClick.Add(*this, [reward] { Asset::AssetManager::Instance()->CheckAssetDetail(reward); });

    Node& icon = cell.At("Icon");
    icon.Require<Image>().sprite = info.assetIcon ? info.assetIcon : assets->GetAssetIcon(reward).icon;
    icon.SetScale(IconScale(reward.assetType));
    cell.At<Label>("Num").SetText("x" + Utils::CoinUnit(reward.rewardNum, false));

    const auto* soldier = reward.assetType == AssetType::SoldierFragment
                              ? Soldier::SoldierData::Current().GetSoldierBaseData(reward.soldierType)
                              : nullptr;
    cell.At("SoldierRare").SetActive(soldier != nullptr);
    if (soldier)
        cell.At<Image>("SoldierRare").sprite =
            Soldier::SoldierManager::Instance()->GetRareImage(soldier->rareType);

    cell.At("Discount").SetActive(info.isDiscount);
    // The discount is a fraction: 0.3 is shown as 30.
    cell.At<Label>("Discount/Text").SetParameter("value", RoundToInt(info.discountNum * 100));

    const bool isCoin = info.buyType == BuyType::Coin;
    cell.At<Image>("BuyBtn/Icon").sprite =
        assets->GetAssetIcon(isCoin ? AssetType::Coin : AssetType::Diamond);
    cell.At<Label>("BuyBtn/Cost").SetText(std::to_string(info.cost));
    cell.At("BuyBtn").SetActive(!state.IsBought(slot));
    cell.At("DoneBuy").SetActive(state.IsBought(slot));
    auto& buy = cell.At<Button>("BuyBtn");
    buy.onClick.Clear();
    buy.onClick.Add(*this, [this, slot] { Buy(slot); });
    Asset::PriceGate::Watch(buy, [isCoin, price = info.cost] {
        const Asset::AssetManager& wallet = *Asset::AssetManager::Instance();
        return (isCoin ? wallet.Coin() : wallet.Diamond()) >= price;
    });
}

void EveryDaySpecial::Buy(int slot) {
    // A slot already bought or without an offer ends here, and an id no longer in the table just
    // below, before anything is paid.
    if (slot >= std::ssize(state.currentSpecials) || state.IsBought(slot)) return;
    const SpecialInfo* info = data.Find(state.currentSpecials[slot]);
    if (!info) return;
    const auto assets = Asset::AssetManager::Instance();
    // `info` points into `data`, which is filled once in OnCreate, so a new draw does not move the
    // offer it points to.
    const auto grant = [this, slot, info] {
        Asset::AssetManager::Instance()->GetRewardList(info->assetInfo, true);
        Node& cell = content->Child(slot);
        cell.At("BuyBtn").SetActive(false);
        cell.At("DoneBuy").SetActive(true);
        state.doneBuyList.push_back(slot);
        Save();
    };
    info->buyType == BuyType::Coin ? assets->AssetConsumptionCoin(info->cost, grant)
                                   : assets->AssetConsumptionDiamond(info->cost, grant);
}

void EveryDaySpecial::PopCells() {
    constexpr float kSeconds = 0.35f;
    Audio::Play(Audio::AudioType::Swipe);
    for (int slot = 0; slot < content->ChildCount(); ++slot) {
        Node& cell = content->Child(slot);
        // A running punch is stopped and the scale put back to 1, or a second refresh within 0.35
        // seconds would start from a cell still out of size.
        Tweens::Kill(cell);
        cell.SetScale(1);
        Tweens::PunchScale(cell, {0.12f, 0.12f}, kSeconds).RealTime();
    }
}

void EveryDaySpecial::Save() const { GameData::SaveRecord(Key::EveryDaySpecial, state); }

}  // namespace Store::Special
