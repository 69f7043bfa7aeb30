#include "app/Installation.h"
#include "core/save/Serialization.h"
#include "economy/RewardInfo.h"
#include "engine/base/Parse.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/records/Record.h"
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
    "TabCallback[2]\ntap @PiggyBank.OpenDetail",
    "TabCallback[2]\ntap @EveryDayManager.ShowPackDialog",
    "TabCallback[2]\ntap @EveryDayManager.ShowPackDialog\ntap EveryDayDialogView.tabContent/DailyDiscount\n"
    "tap EveryDayDialogView.dailyDiscountBuyAllBtn",
    "TabCallback[0]\ntap StoreManager.diamondContent/#5/Pay/BuyBtn",
    "TabCallback[0]\ntap StoreManager.adCouponContent/#2/BuyBtn",
};

constexpr int kPacedFrames = 240;

// Plays in a process of its own until it is killed.
[[noreturn]] void PlayUntilKilled(const std::string& folder, std::uint64_t seed) {
    Engine::AppOptions options = Boot::GameOptions();
    options.saveFolder = folder;
    options.seed = seed;
    Drive::Driver driver(options);
    driver.Run("launch");
    for (;;) {
        const std::string dealing = kDealings[driver.session.random.Range(0, std::size(kDealings))];
        for (const std::string_view tap : Engine::Split(dealing, '\n')) {
            driver.Run(fmt::format("tap {}", tap.substr(tap.starts_with("tap ") ? 4 : 0)));
        }
        driver.Run("monkey 1");
        // Slowed, so that kills often find a dealing under way.
        for (int frame = 0; frame < kPacedFrames; ++frame) {
            driver.session.Frames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    }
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
        for (const char* key : {"AssetCoin", "AssetDiamond", "NormalBoxCount", "AdvancedBoxCount"})
            EXPECT_EQ(Count(after, key), Count(before, key))
                << key << " changed in a launch that did nothing";
        for (const char* key : Saves::kBalances) EXPECT_GE(Count(after, key), 0) << key;
        EXPECT_EQ(Saves::SeriousProblems(problems.Take(), missingTerms), "");
        if (testing::Test::HasFailure()) break;
    }
    std::printf("%d kills in this process; %d left a draw to finish, %d came after diamonds were spent\n",
                (kills - form.First() + form.Step() - 1) / form.Step(), afterDraws, spent);
}

}  // namespace
