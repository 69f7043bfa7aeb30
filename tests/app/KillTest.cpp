#include "app/Installation.h"
#include "core/save/Serialization.h"
#include "economy/RewardInfo.h"
#include "engine/base/Parse.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/records/Record.h"
#include "puzzle/field/Castle.h"
#include "puzzle/level/LevelManager.h"
#include "puzzle/map/MapData.h"
#include "soldiers/collection/SoldierUpgradeInfo.h"
#include "support/Device.h"
#include "support/ProblemLog.h"
#include "support/Saves.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace {

using Engine::PreferenceMap;

// What play in a killed process turns to now and then, beside the monkey's own choices: the draws, the shop
// and the claims.
constexpr const char* kDealings[] = {
    "TabCallback[3]\ntap DrawReward.normalBoxTab\ntap DrawReward.normalBoxContent/BuyBtnOne",
    "TabCallback[3]\ntap DrawReward.normalBoxTab\ntap DrawReward.normalBoxContent/BuyBtnTen",
    "TabCallback[3]\ntap DrawReward.advancedBoxTab\ntap DrawReward.advancedBoxContent/BuyBtnOne",
    "TabCallback[3]\ntap DrawReward.advancedBoxTab\ntap DrawReward.advancedBoxContent/BuyBtnTen",
    "TabCallback[3]\ntap DrawReward.adBoxTab\ntap DrawReward.adBoxContent/BuyBtn",
    "TabCallback[0]",
    "TabCallback[4]\ntap @EnemyManager.ReceiveNormalFragment",
    "TabCallback[2]\ntap @Day7Manager.ShowDay7DialogView",
    "TabCallback[2]\ntap @PiggyBank.OpenDetail\ntap PiggyBank.buyBtn",
    "TabCallback[2]\ntap @EveryDayManager.ShowPackDialog",
    "TabCallback[2]\ntap @EveryDayManager.ShowPackDialog\ntap EveryDayDialogView.tabContent/DailyDiscount\n"
    "tap EveryDayDialogView.dailyDiscountBuyAllBtn",
    "TabCallback[0]\ntap StoreManager.diamondContent/#5/Pay/BuyBtn",
    "TabCallback[0]\ntap StoreManager.adCouponContent/#2/BuyBtn",
};

constexpr int kPacedFrames = 240;

Engine::AppOptions OptionsFor(const std::string& folder, std::uint64_t seed) {
    Engine::AppOptions options = Boot::GameOptions();
    options.saveFolder = folder;
    options.seed = seed;
    return options;
}

void PlayPaced(Drive::Driver& driver, int frames, std::chrono::microseconds pause) {
    for (int frame = 0; frame < frames; ++frame) {
        driver.session.Frames(1);
        std::this_thread::sleep_for(pause);
    }
}

// Seconds of a run's end, slowed so that kills find each step of it.
void PlaySlowly(Drive::Driver& driver, int seconds) {
    PlayPaced(driver, seconds * 60, std::chrono::milliseconds(3));
}

// Plays in a process of its own until it is killed.
[[noreturn]] void PlayUntilKilled(const std::string& folder, std::uint64_t seed) {
    Drive::Driver driver(OptionsFor(folder, seed));
    driver.Run("launch");
    for (;;) {
        const std::string dealing = kDealings[driver.session.random.Range(0, std::size(kDealings))];
        for (const std::string_view tap : Engine::Split(dealing, '\n')) {
            driver.Run(fmt::format("tap {}", tap.substr(tap.starts_with("tap ") ? 4 : 0)));
        }
        driver.Run("monkey 1");
        // Slowed, so that kills often find a dealing under way.
        PlayPaced(driver, kPacedFrames, std::chrono::microseconds(300));
    }
}

// Continues the saved run, ends it, and settles it in a way of the seed's, in a process of its own until it
// is killed. No enemy has come yet, so that every end pays the same.
[[noreturn]] void EndARunUntilKilled(const std::string& folder, std::uint64_t seed) {
    Drive::Driver driver(OptionsFor(folder, seed));
    for (const char* command : {"launch", "wait 1", "tap MainManager.startBtn", "wait 0.6",
                                "tap MainManager.continueBtn", "wait 3"})
        driver.Run(command);
    PlaySlowly(driver, 1);
    Zumblo::Level::LevelManager& level = *Zumblo::Level::LevelManager::Instance();
    const int way = driver.session.random.Range(0, 4);
    way == 0 ? level.Win() : level.Castle->UpdateHealth(-level.Castle->NowHealth());
    PlaySlowly(driver, 2);
    if (way == 1) driver.Run("tap @SettlementManager.ReviveUseDiamond");
    if (way == 2) driver.Run("tap @SettlementManager.CancelRevive");
    PlaySlowly(driver, 3);
    if (way != 1) driver.Run("tap @SettlementManager.CloseSettlementDetail");
    for (;;) PlaySlowly(driver, 1);
}

template <class T>
T Decode(const PreferenceMap& entries, const char* key) {
    T record{};
    const auto entry = entries.find(key);
    if (entry != entries.end()) Engine::Record::FromJson(std::get<std::string>(entry->second), record);
    return record;
}

// The soldier fragments in the collection and those that a draw has rolled and not yet granted.
struct Fragments {
    int held = 0;
    int owed = 0;

    explicit Fragments(const PreferenceMap& entries) {
        auto soldiers =
            Decode<Serialization<SoldierType, Soldier::SoldierUpgradeInfo>>(entries, "SoldierData");
        for (const auto& [type, soldier] : soldiers.ToDictionary()) held += soldier.fragmentCount;
        auto rewards = Decode<Serialization<Asset::RewardInfo>>(entries, "DrawRewardList");
        for (const Asset::RewardInfo& reward : rewards.ToList()) {
            if (reward.soldierType != SoldierType::Normal && reward.rewardNum > 0) owed += reward.rewardNum;
        }
    }
};

int Count(const PreferenceMap& entries, const char* key) {
    const auto entry = entries.find(key);
    return entry == entries.end() ? 0 : std::get<int>(entry->second);
}

// The coins of a run that was lost and left at its revive offer, which the next launch pays.
int OwedCoins(const PreferenceMap& entries) {
    int coins = 0;
    auto rewards = Decode<Serialization<Asset::RewardInfo>>(entries, "LostRunReward");
    for (const Asset::RewardInfo& reward : rewards.ToList()) {
        if (reward.assetType == AssetType::Coin) coins += reward.rewardNum;
    }
    return coins;
}

// SIGKILL at random moments of play that buys, draws and claims. Each time the save opens whole, the next
// launch finds nothing damaged, a draw that was cut short is granted once, and nothing goes below zero.
TEST(KillTest, AKilledGameLeavesNothingHalfDoneOrDoneTwice) {
    const Saves::Form form = Saves::Form::Current();
    const int kills = form.isLong ? 1000 : 6;
    ProblemLog problems;
    Device device(1);
    device.Do(Saves::kStarts[2].script);
    Engine::RandomStream random(form.part + 1);
    int missingTerms = 0;
    int afterDraws = 0;
    int spent = 0;
    int previousDiamonds = 0;

    for (int kill = form.First(); kill < kills; kill += form.Step()) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        // Enough to buy with.
        if (Count(device.Entries(), "AssetDiamond") < 2000) device.Do("set int AssetDiamond 12345");
        if (Count(device.Entries(), "NormalBoxCount") < 10) device.Do("set int NormalBoxCount 12");
        if (Count(device.Entries(), "PiggyBank") < 525) device.Do("set int PiggyBank 600");
        previousDiamonds = Count(device.Entries(), "AssetDiamond");
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) PlayUntilKilled(device.folder.Path(), kill + 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(random.Range(50, 2500)));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the play ended by itself";

        PreferenceMap before;
        {
            Engine::Preferences store(device.folder.Path());
            EXPECT_FALSE(store.TakeNotice()) << "the save did not open whole";
            for (const std::string& key : store.Keys()) before.emplace(key, *store.Find(key));
        }
        const Fragments owedBefore(before);
        afterDraws += owedBefore.owed > 0;
        spent += Count(before, "AssetDiamond") < previousDiamonds;

        try {
            device.Do("launch\nwait 3\nquit");
        } catch (const std::exception& error) {
            FAIL() << error.what();
        }
        const PreferenceMap after = device.Entries();
        const Fragments owedAfter(after);
        EXPECT_EQ(owedAfter.owed, 0) << "a draw's rewards are still owed";
        EXPECT_EQ(owedAfter.held, owedBefore.held + owedBefore.owed)
            << "a draw was granted twice or not at all";
        EXPECT_EQ(Count(after, "AssetCoin"), Count(before, "AssetCoin") + OwedCoins(before))
            << "a lost run was paid twice or not at all";
        for (const char* key : {"AssetDiamond", "NormalBoxCount", "AdvancedBoxCount"})
            EXPECT_EQ(Count(after, key), Count(before, key))
                << key << " changed in a launch that did nothing";
        for (const char* key : Saves::kBalances) EXPECT_GE(Count(after, key), 0) << key;
        EXPECT_EQ(Saves::SeriousProblems(problems.Take(), missingTerms), "");
        if (testing::Test::HasFailure()) break;
    }
    std::printf("%d kills in this process; %d left a draw to finish, %d came after diamonds were spent\n",
                (kills - form.First() + form.Step() - 1) / form.Step(), afterDraws, spent);
}

// SIGKILL at random moments of a run's end: before it, at the revive offer, during and after a revive, in the
// victory's first second and on the result panels. The next launch finds the run paid for once and over, or,
// when it has not ended or has been revived, to be continued and not paid for.
TEST(KillTest, AKilledRunIsPaidForOnceOrGoesOn) {
    const Saves::Form form = Saves::Form::Current();
    const int kills = form.isLong ? 300 : 8;
    ProblemLog problems;
    Device device(1);
    device.Do("launch");
    const int pay = Map::MapData::Shipped().At(GameData::MapItem::Map1).mapConfig.rewardCoinNum;
    device.Do("quit");
    constexpr int kCoins = 1000;
    constexpr int kDiamonds = 1000;
    Engine::RandomStream random(form.part + 1);
    int missingTerms = 0;
    int ended = 0;
    int revived = 0;

    for (int kill = form.First(); kill < kills; kill += form.Step()) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        device.Do(fmt::format(R"(set int CompletedGuide 1
                                 set int PlotMap1_Start 1
                                 set int Energy 30
                                 set int AssetCoin {}
                                 set int AssetDiamond {}
                                 set text MapLevel {{"currentMap":0,"currentLevel":0}}
                                 unset ClearanceMapInfo
                                 unset MapLevelHighestMap10
                                 set text TempMapLevel {{"mapItem":0,"mapIndex":0,"level":1,"allGridPos":[]}})",
                              kCoins, kDiamonds));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) EndARunUntilKilled(device.folder.Path(), kill + 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(random.Range(50, 1500)));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the play ended by itself";

        const PreferenceMap before = device.Entries();
        // Both are saved in the frame that does them.
        const bool hasEnded = Count(before, "MapLevelHighestMap10") > 0;
        const bool isRevived = Count(before, "AssetDiamond") < kDiamonds;
        if (isRevived) {
            EXPECT_EQ(Decode<Map::TempMapLevel>(before, "TempMapLevel").reviveCount, 1)
                << "the revive is kept with the run";
        }
        ended += hasEnded;
        revived += isRevived;

        try {
            device.Do("launch\nwait 1\nquit");
        } catch (const std::exception& error) {
            FAIL() << error.what();
        }
        const PreferenceMap after = device.Entries();
        const bool isOver = hasEnded && !isRevived;
        EXPECT_EQ(Count(after, "AssetCoin"), kCoins + (isOver ? pay : 0))
            << (hasEnded ? "an ended run" : "a run") << (isRevived ? " that was revived" : "");
        EXPECT_EQ(after.contains("TempMapLevel"), !isOver) << "the run is to be continued";
        EXPECT_FALSE(after.contains("LostRunReward"));
        EXPECT_EQ(Count(after, "AssetDiamond"), Count(before, "AssetDiamond"));
        EXPECT_EQ(Saves::SeriousProblems(problems.Take(), missingTerms), "");
        if (testing::Test::HasFailure()) break;
    }
    std::printf("%d kills in this process; %d after the run ended, %d of them after a revive\n",
                (kills - form.First() + form.Step() - 1) / form.Step(), ended, revived);
}

}  // namespace
