/*
 * Adds the asset, energy, advertising and user component types to the registry. Asset is opened
 * for the whole function, so a type from elsewhere that shares a name with one in Asset has to be
 * qualified.
 */
#include "app/Components.h"
#include "economy/AdsManager.h"
#include "economy/AssetManager.h"
#include "economy/EnergyManager.h"
#include "economy/RewardItem.h"
#include "economy/bonus/AdButtonStatus.h"
#include "economy/bonus/CumulativeAdsRewards.h"
#include "economy/rewards/AssetDetail.h"
#include "economy/rewards/GetAssetAnim.h"
#include "ui/profile/UserManager.h"

void Boot::RegisterEconomy(Engine::Registry& registry) {
    using namespace Asset;
    registry.Add<AssetManager, AssetDetail, RewardItem, Ui::GetAssetAnim, EnergyManager>();
    registry.Add<Ads::AdsManager, Controller::AdButtonStatus, Ui::CumulativeAdsRewards>();
    registry.Add<User::UserManager>();
}
