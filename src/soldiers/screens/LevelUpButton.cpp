/*
 * Dresses the button from the soldier's level and fragments and the player's coins.
 */
#include "soldiers/screens/LevelUpButton.h"

#include "economy/AssetManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "soldiers/catalogue/SoldierBaseInfo.h"

void Soldier::LevelUpButton::Show(const SoldierUpgradeInfo& entry) const {
    const Asset::AssetManager& assets = *Asset::AssetManager::Instance();
    const int upgradePrice = SoldierBaseInfo::GetLevelUpPrice(entry.level);
    const bool hasCoins = assets.Coin() >= upgradePrice;
    const bool isReady = hasCoins && SoldierBaseInfo::IsCanLevelUp(entry.fragmentCount, entry.level);

    background->sprite = assets.FindUpgradeButtonBg(isReady ? 1 : 0);
    missing->GetNode().SetActive(!isReady);
    // Coins are checked first, so a player short of both coins and fragments is told about the
    // coins. The term is set even when the label is hidden.
    missing->SetTerm(hasCoins ? "tip/NoFragment" : "tip/NoCoin");
    price->SetText(std::to_string(upgradePrice));
    caption->SetTerm(entry.IsOwned() ? "soldier/detail/LevelUp" : "text/Unlock");
}
