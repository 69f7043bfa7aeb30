#pragma once

#include <vector>

#include "core/Singleton.h"
#include "core/types/ElementalForce.h"
#include "core/types/RareType.h"
#include "economy/RewardInfo.h"
#include "economy/assets/CurrencyBar.h"
#include "economy/assets/Wallet.h"

namespace Engine {
struct Sprite;
}
namespace Ui {
class GetAssetAnim;
}

namespace Asset {

class AssetDetail;
class EnergyManager;

struct RewardPictures {
    const Engine::Sprite* background;
    const Engine::Sprite* icon;
};

// The one door to the player's currencies. Every purchase is one of its spend requests, and every reward goes
// through its grant, which hands each kind to the feature that keeps it.
class AssetManager : public Singleton<AssetManager> {
public:
    using Callback = Engine::Callback;

    void Bind(Engine::Binder& bind) override;

    // The balances. A change is saved at once, and is not checked against the balance.
    const BigDecimal& Money() const { return wallet.Money(); }
    int Coin() const { return wallet.Count(AssetType::Coin); }
    int Diamond() const { return wallet.Count(AssetType::Diamond); }
    int ADCoupon() const { return wallet.Count(AssetType::AdCoupon); }
    bool IsEnoughMoney(const BigDecimal& target) const { return Money() >= target; }
    void HandleMoney(const BigDecimal& target, bool isRefreshTextUi = true,
                     AssetState state = AssetState::Add);
    void HandleCoin(int target, bool isRefreshTextUi = true, AssetState state = AssetState::Add);
    void HandleDiamond(int target, bool isRefreshTextUi = true, AssetState state = AssetState::Add);
    void HandleAdCoupon(int target);

    // Spend requests. `callback` runs before the price is taken; if it throws, coins and money are still
    // taken and diamonds are not. A refusal runs `notBuyCallback`, or without one shows a toast.
    void AssetConsumptionCoin(int price, const Callback& callback, const Callback& notBuyCallback = {});
    void AssetConsumptionMoney(BigDecimal price, const Callback& callback,
                               const Callback& notBuyCallback = {});
    void AssetConsumptionDiamond(int price, const Callback& callback, const Callback& notBuyCallback = {});

    // Grants without any display. Money, the free box and map keys are not granted here.
    void ReceiveCommodityInfo(const RewardInfo& info);
    // Shows the reward popup, and grants too if `isReceive`.
    void GetRewardList(const RewardInfo& info, bool isReceive = true);
    void GetRewardList(const std::vector<RewardInfo>& rewards, bool isReceive = true);
    // Grants money, coins or diamonds at once. Their counter follows when the first icon has flown in.
    void AddAssetAnim(Engine::Vec2 showPos, AssetType type, const BigDecimal& addNum,
                      Engine::Node* parent = nullptr);

    // The currency bar.
    void RefreshResourcesText();
    void SetMoneyText();
    void SetCoinText();
    void SetDiamondText();
    void SetAdCouponText();
    void SwitchMainAsset() { bar.Switch(AssetSceneType::Main); }
    void SwitchFactoryAsset() { bar.Switch(AssetSceneType::Factory); }
    void SwitchDrawAsset() { bar.Switch(AssetSceneType::Draw); }
    void HandleAsset(bool isHide, Callback callback = {}) { bar.Slide(isHide, std::move(callback)); }

    // What a tap on a reward does.
    void CheckAssetDetail(const RewardInfo& info);
    void OpenAssetDetail(const RewardInfo& info);
    void CloseAssetDetail();

    // Pictures.
    RewardPictures GetAssetIcon(const RewardInfo& info) const;
    const Engine::Sprite* GetAssetIcon(AssetType type) const;
    const Engine::Sprite* GetRewardBgImage(Soldier::RareType rarity) const;
    const Engine::Sprite* GetElementIcon(Soldier::ElementalForce element) const;
    // 0 is the look of an upgrade that is out of reach, 1 of one that can be had.
    const Engine::Sprite* FindUpgradeButtonBg(int index) const { return upgradeButtonBgs.at(index); }
    const Engine::Sprite* FindUpgradeButtonBg(const BigDecimal& price) const {
        return FindUpgradeButtonBg(IsEnoughMoney(price) ? 1 : 0);
    }

    Engine::Ref<EnergyManager> energyManager;
    Engine::Ref<Engine::Node> AssetAnimParent;

private:
    void OnCreate() override;
    void OnStart() override { RefreshResourcesText(); }

    Wallet wallet;
    CurrencyBar bar;
    Engine::Ref<AssetDetail> assetDetail;
    Engine::Ref<Ui::GetAssetAnim> getAssetAnim;
    std::vector<const Engine::Sprite*> assetIcons;
    std::vector<const Engine::Sprite*> upgradeButtonBgs;
    std::vector<const Engine::Sprite*> elementImages;
    std::vector<const Engine::Sprite*> rewardItemBg;
};

}  // namespace Asset
