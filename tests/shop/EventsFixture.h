#pragma once

#include "economy/AssetManager.h"
#include "support/BoardTest.h"

// For the daily offers and the seven-day event of a player who begins on 1 March.
class EventsFixture : public BoardTest {
protected:
    // Taps, and waits for the dialog that opens or closes.
    void TapAndSettle(const std::string& target, Here here = Here::current()) {
        Tap(target, here);
        Wait(1, here);
    }
    // Taps, dismisses the reward popup, and answers the coins gained.
    int Claim(const std::string& button, Here here = Here::current()) {
        const int before = Assets().Coin();
        Tap(button, here);
        Wait(2.5, here);
        TapAndSettle("@GetAssetAnim.CloseAnim", here);
        return Assets().Coin() - before;
    }
    static int CoinsIn(const std::vector<Asset::RewardInfo>& rewards) {
        int coins = 0;
        for (const Asset::RewardInfo& reward : rewards)
            coins += reward.assetType == AssetType::Coin ? reward.rewardNum : 0;
        return coins;
    }
    static Asset::AssetManager& Assets() { return *Asset::AssetManager::Instance(); }
};
