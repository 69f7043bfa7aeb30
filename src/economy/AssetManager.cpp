/*
 * Keeps the player's currencies and their counters, and passes other rewards to the features that
 * own them. The Handle methods change a balance and redraw it if asked. Spend requests check the
 * balance, run the callback and then charge through those same methods. Grants arrive by
 * ReceiveCommodityInfo, which redraws currencies at once, or by AddAssetAnim, which changes the
 * balance now and leaves the redraw to the flying icon. The wallet must be loaded before anything
 * reads a balance.
 */
#include "economy/AssetManager.h"

#include "core/BaseAction.h"
#include "core/amount/CoinUnit.h"
#include "core/utils/Saturate.h"
#include "economy/EnergyManager.h"
#include "economy/rewards/AssetDetail.h"
#include "economy/rewards/FlyIn.h"
#include "economy/rewards/GetAssetAnim.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Template.h"
#include "soldiers/SoldierManager.h"
#include "soldiers/draw/DrawReward.h"
#include "ui/shell/MenuManager.h"

using namespace Engine;

namespace Asset {
namespace {

void Refuse(ProhibitTipType toast, const Callback& notBuyCallback) {
    if (notBuyCallback) return notBuyCallback();
    Ui::MenuManager::Instance()->OpenProhibitTip(toast);
}

}  // namespace

void AssetManager::Bind(Binder& bind) {
    bar.Bind(bind);
    bind.Field("assetDetail", assetDetail);
    bind.Field("energyManager", energyManager);
    bind.Field("AssetAnimParent", AssetAnimParent);
    // These lists are read by position, by enum value or by 0 and 1 for the buttons, so their
    // order in the scene has to match.
    bind.Field("assetIcons", assetIcons);
    bind.Field("upgradeButtonBgs", upgradeButtonBgs);
    bind.Field("elementImages", elementImages);
    bind.Field("rewardItemBg", rewardItemBg);
}

void AssetManager::OnCreate() {
    Singleton::OnCreate();
    // Loaded here because OnStart already draws the counters from it.
    wallet.Load();
}

// `target` is the amount of the change, not the new balance, and `state` gives its direction.
void AssetManager::HandleMoney(const BigDecimal& target, bool isRefreshTextUi, AssetState state) {
    wallet.ChangeMoney(target, state);
    if (isRefreshTextUi) SetMoneyText();
}

void AssetManager::HandleCoin(int target, bool isRefreshTextUi, AssetState state) {
    wallet.ChangeCount(AssetType::Coin, target, state);
    // Sent even when the redraw is put off, so listeners learn of the new balance before the
    // counter shows it.
    BaseAction::WalletChange();
    if (isRefreshTextUi) SetCoinText();
}

void AssetManager::HandleDiamond(int target, bool isRefreshTextUi, AssetState state) {
    wallet.ChangeCount(AssetType::Diamond, target, state);
    BaseAction::WalletChange();
    if (isRefreshTextUi) SetDiamondText();
}

void AssetManager::HandleAdCoupon(int target) {
    wallet.ChangeCount(AssetType::AdCoupon, target, AssetState::Add);
    SetAdCouponText();
}

void AssetManager::AssetConsumptionCoin(int price, const Callback& callback, const Callback& notBuyCallback) {
    if (Coin() < price) return Refuse(ProhibitTipType::NotCoin, notBuyCallback);
    // The callback still sees the full balance: with 100 coins and a price of 30 it reads 100, and
    // 70 is left afterwards. Guarded keeps a throw from skipping the charge.
    if (callback) Guarded(callback);
    HandleCoin(price, true, AssetState::Reduce);
}

// The price is a copy, as an upgrade's callback raises the very price that it was bought for.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void AssetManager::AssetConsumptionMoney(BigDecimal price, const Callback& callback,
                                         const Callback& notBuyCallback) {
    if (!IsEnoughMoney(price)) return Refuse(ProhibitTipType::NotMoney, notBuyCallback);
    if (callback) Guarded(callback);
    HandleMoney(price, true, AssetState::Reduce);
}

void AssetManager::AssetConsumptionDiamond(int price, const Callback& callback,
                                           const Callback& notBuyCallback) {
    if (Diamond() < price) return Refuse(ProhibitTipType::NotDiamond, notBuyCallback);
    // Called bare, unlike the other two, so an exception leaves the method here, before the
    // charge.
    if (callback) callback();
    HandleDiamond(price, true, AssetState::Reduce);
}

void AssetManager::ReceiveCommodityInfo(const RewardInfo& info) {
    switch (info.assetType) {
        case AssetType::Coin:
            return HandleCoin(info.rewardNum);
        case AssetType::Diamond:
            return HandleDiamond(info.rewardNum);
        case AssetType::AdCoupon:
            return HandleAdCoupon(info.rewardNum);
        case AssetType::NormalBox:
        case AssetType::AdvancedBox:
            return Store::Draw::DrawReward::Instance()->HandleBoxCount(info.assetType, info.rewardNum, true);
        case AssetType::NormalBoxFragment:
        case AssetType::AdvancedBoxFragment:
            return Store::Draw::DrawReward::Instance()->HandleBoxFragmentCount(info.assetType,
                                                                               info.rewardNum);
        case AssetType::Exp:
            return BaseAction::SetUserExp(info.rewardNum);
        case AssetType::Energy:
            return energyManager->HandleEnergy(info.rewardNum);
        case AssetType::SoldierFragment:
            return Soldier::SoldierManager::Instance()->AddSoldierFragment(info.soldierType, info.rewardNum);
        // Kinds without a case are passed over, so a list may hold them and its other rewards are
        // still granted.
        default:
            return;
    }
}

void AssetManager::GetRewardList(const RewardInfo& info, bool isReceive) {
    GetRewardList(std::vector{info}, isReceive);
}

void AssetManager::GetRewardList(const std::vector<RewardInfo>& rewards, bool isReceive) {
    // Made at the first reward and kept, so later ones reuse the same popup.
    if (!getAssetAnim)
        getAssetAnim =
            Instantiate(Templates::Get("Ui/GetAssetAnimCanvas"), GetNode()).Require<Ui::GetAssetAnim>();
    getAssetAnim->OpenAnim(rewards);
    if (!isReceive) return;
    for (const RewardInfo& info : rewards) ReceiveCommodityInfo(info);
}

void AssetManager::AddAssetAnim(Vec2 showPos, AssetType type, const BigDecimal& addNum, Node* parent) {
    const auto fly = [&](const char* item, void (AssetManager::*setText)()) {
        // The landing callback runs after this method has returned, so it copies `this` and
        // `setText` instead of referring to locals. The outer lambda may capture by reference, as
        // it is called before the return.
        FlyIn{.item = item}.Play(parent ? *parent : *AssetAnimParent, showPos, bar.Icon(type),
                                 [this, setText] { (this->*setText)(); });
    };
    if (type == AssetType::Money) {
        // Changed without a redraw: the balance is right from now on, whatever becomes of the
        // flight, and the counter moves when the icon lands.
        HandleMoney(addNum, false);
        return fly("UiMoneyEffect", &AssetManager::SetMoneyText);
    }
    // These balances are ints, so 12.9 gives 12, and 5000000000 gives 2147483647 instead of an
    // undefined conversion. Types other than the three handled here are neither granted nor shown.
    const int count = Utils::Saturate(static_cast<double>(addNum));
    if (type == AssetType::Coin) {
        HandleCoin(count, false);
        fly("UiCoinEffect", &AssetManager::SetCoinText);
    } else if (type == AssetType::Diamond) {
        HandleDiamond(count, false);
        fly("UiDiamondEffect", &AssetManager::SetDiamondText);
    }
}

void AssetManager::RefreshResourcesText() {
    SetMoneyText();
    SetCoinText();
    SetDiamondText();
    SetAdCouponText();
}

void AssetManager::SetMoneyText() {
    bar.SetText(AssetType::Money, Utils::CoinUnit(Money(), false));
    // HandleMoney sends no WalletChange, so this is the signal for money. It goes out with the
    // counter, which after AddAssetAnim means when the icon lands.
    BaseAction::RefreshMoneyState();
}

void AssetManager::SetCoinText() {
    bar.SetText(AssetType::Coin, Utils::CoinUnit(Coin(), false));
    BaseAction::RefreshCoinState();
}

void AssetManager::SetDiamondText() { bar.SetText(AssetType::Diamond, Utils::CoinUnit(Diamond(), false)); }

void AssetManager::SetAdCouponText() { bar.SetText(AssetType::AdCoupon, std::to_string(ADCoupon())); }

void AssetManager::CheckAssetDetail(const RewardInfo& info) {
    if (info.assetType != AssetType::SoldierFragment) return OpenAssetDetail(info);
    Soldier::SoldierManager::Instance()->OpenSoldierPreview(info.soldierType);
}

void AssetManager::OpenAssetDetail(const RewardInfo& info) {
    assetDetail->Open(info, GetAssetIcon(info.assetType));
}

void AssetManager::CloseAssetDetail() { assetDetail->Close(); }

RewardPictures AssetManager::GetAssetIcon(const RewardInfo& info) const {
    if (info.assetType == AssetType::SoldierFragment) {
        // A soldier that is not in the data falls through to the general fragment icon on the R
        // background.
        if (const auto* soldier = Soldier::SoldierData::Current().GetSoldierBaseData(info.soldierType))
            return {GetRewardBgImage(soldier->rareType), soldier->GetHead()};
    }
    return {GetRewardBgImage(Soldier::RareType::R), GetAssetIcon(info.assetType)};
}

const Sprite* AssetManager::GetAssetIcon(AssetType type) const {
    const auto index = static_cast<size_t>(type);
    // A type past the end of the list shows the first icon. An empty list makes at() throw.
    return assetIcons.at(index < assetIcons.size() ? index : 0);
}

const Sprite* AssetManager::GetRewardBgImage(Soldier::RareType rarity) const {
    // The rarity is the index, so a new rarity needs its own picture here, or at() throws.
    return rewardItemBg.at(static_cast<size_t>(rarity));
}

const Sprite* AssetManager::GetElementIcon(Soldier::ElementalForce element) const {
    return elementImages.at(static_cast<size_t>(element));
}

}  // namespace Asset
