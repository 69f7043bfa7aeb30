#pragma once

#include <string>

#include "core/types/ElementalForce.h"
#include "core/types/SoldierType.h"
#include "engine/base/Event.h"

namespace Store {
class ShopDiamondItemView;
}

// The events by which features tell each other that something changed. Subscribe with
// `BaseAction::OnGotoNextMap.Add(*this, handler)` and raise with `BaseAction::GotoNextMap()`. Subscriptions
// end with their owners, so none outlives a launch.
namespace BaseAction {

inline Engine::Event<> OnCloseBuildDetail;
inline Engine::Event<> OnRefreshMoneyState;
inline Engine::Event<> OnRefreshCoinState;
// Coins or diamonds changed, at once, before their counters show it.
inline Engine::Event<> OnWalletChange;
inline Engine::Event<bool> OnRefreshAdBtn;
inline Engine::Event<> OnRefreshAdBtnCoupon;
inline Engine::Event<SoldierType> OnSoldierCardFragmentState;
inline Engine::Event<SoldierType> OnSoldierCardState;
inline Engine::Event<SoldierType, bool> OnSoldierBattleState;
inline Engine::Event<> OnGotoNextMap;
inline Engine::Event<> OnWatchRewardAds;
inline Engine::Event<int> OnSetUserExp;
inline Engine::Event<Soldier::ElementalForce> OnRefreshFactoryBattleSoldier;
inline Engine::Event<int, bool> OnMoreState;

inline void CloseBuildDetail() { OnCloseBuildDetail(); }
inline void RefreshMoneyState() { OnRefreshMoneyState(); }
inline void RefreshCoinState() { OnRefreshCoinState(); }
inline void WalletChange() { OnWalletChange(); }
inline void RefreshAdBtn(bool isLoaded) { OnRefreshAdBtn(isLoaded); }
inline void RefreshAdBtnCoupon() { OnRefreshAdBtnCoupon(); }
inline void SoldierCardFragmentState(SoldierType type) { OnSoldierCardFragmentState(type); }
inline void SoldierCardState(SoldierType type) { OnSoldierCardState(type); }
inline void SoldierBattleState(SoldierType type, bool isBattle) { OnSoldierBattleState(type, isBattle); }
inline void GotoNextMap() { OnGotoNextMap(); }
inline void WatchRewardAds() { OnWatchRewardAds(); }
inline void SetUserExp(int exp) { OnSetUserExp(exp); }
inline void RefreshFactoryBattleSoldier(Soldier::ElementalForce element) {
    OnRefreshFactoryBattleSoldier(element);
}
inline void MoreState(int eventId, bool isTip) { OnMoreState(eventId, isTip); }

// The shop's own. The first carries the key of the day whose record grew, the third a commodity id.
inline Engine::Event<long> dailyRechargeAction;
inline Engine::Event<> firstRechargeAction;
inline Engine::Event<Store::ShopDiamondItemView*, std::string> lookAdsGetDiamondAction;
inline Engine::Event<> activityLevelNumChangeAction;

}  // namespace BaseAction
