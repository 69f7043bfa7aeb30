/*
 * Checks the odds of the draw boxes by rolling them in bulk, without any page. RollRewards takes a
 * chance table, a box type and a batch size, and for advanced boxes it also reads and writes a
 * saved counter of boxes left until a certain Ssr. The tests set that counter first and then
 * compare shares, waits and the counter's new value.
 */
#include <set>

#include "core/save/SavedRecord.h"
#include "soldiers/catalogue/SoldierData.h"
#include "soldiers/draw/DrawRoll.h"
#include "support/EngineTest.h"

namespace {

using namespace Store::Draw;
using enum AssetType;
using Soldier::RareType;
using DrawRollTest = EngineTest;

constexpr char kCounter[] = "AdvancedBoxDrawCount";

const ChanceTable& TableOf(AssetType box) { return DrawData::Current().ChancesOf(box); }
bool IsSsr(const Asset::RewardInfo& reward) { return HighestRarity({reward}) == RareType::Ssr; }

// Rita and one Ssr, at even weights.
ChanceTable TwoSoldiers() {
    return {{SoldierType::Rita, 1},
            {FilterRewardInfo(TableOf(AdvancedBox), RareType::Ssr).at(0).soldierType, 1}};
}

TEST_F(DrawRollTest, EverySoldierComesOutAtItsListedOddsWithFiveToNineFragments) {
    constexpr int kBoxes = 100'000;
    std::map<SoldierType, int> hits;
    std::set<int> counts;
    for (const auto& reward : RollRewards(TableOf(NormalBox), NormalBox, kBoxes)) {
        ++hits[reward.soldierType];
        counts.insert(reward.rewardNum);
    }
    EXPECT_EQ(counts, (std::set{5, 6, 7, 8, 9}));
    EXPECT_EQ(hits.size(), Soldier::SoldierData::Current().soldierList.size());

    double total = 0;
    for (const DrawRewardInfo& entry : TableOf(NormalBox)) total += entry.chance;
    for (const DrawRewardInfo& entry : TableOf(NormalBox)) {
        // Chances are weights, so each is divided by their sum. The margin is about four standard
        // deviations: 1000 expected hits may miss by 126.
        const double expected = kBoxes * entry.chance / total;
        EXPECT_NEAR(hits[entry.soldierType], expected, 4 * std::sqrt(expected));
    }
    // Normal boxes must leave the counter of the advanced ones alone.
    EXPECT_FALSE(GameData::LoadInt(kCounter));
}

TEST_F(DrawRollTest, TheTwentiethAdvancedBoxWithoutAnSsrIsOne) {
    // Batches of 1 carry the counter from call to call, and batches of 10 also carry it within a
    // call.
    for (const int batch : {1, 10}) {
        GameData::SaveInt(kCounter, 20);
        int wait = 0;
        int longestWait = 0;
        for (int drawn = 0; drawn < 5'000; drawn += batch) {
            for (const auto& reward : RollRewards(TableOf(AdvancedBox), AdvancedBox, batch)) {
                longestWait = std::max(longestWait, ++wait);
                if (IsSsr(reward)) wait = 0;
            }
            // The counter is the boxes left: 20 right after an Ssr, and 1 after 19 misses, when
            // the next box must be one.
            ASSERT_EQ(GameData::LoadInt(kCounter), 20 - wait);
        }
        EXPECT_EQ(longestWait, 20);
    }
}

TEST_F(DrawRollTest, AnSsrIsLessLikelyFromACounterOfTenAndForTheRestOfThatBatch) {
    struct Case {
        int counter;
        int batch;
        double lastBoxShare;
    };
    // The early odds are 0.5 against 2. From 9, half of the second boxes follow an Ssr.
    const Case cases[]{{20, 1, 0.2}, {10, 1, 0.2}, {9, 1, 0.5}, {2, 1, 0.5},
                       {1, 1, 1},    {10, 5, 0.2}, {9, 2, 0.35}};
    // The low share is 0.5 / 2.5 = 0.2 and the even one 1 / 2. A batch of 2 from 9 ends at 0.2
    // after an Ssr, which resets the counter, and at 0.5 otherwise: 0.5 * 0.2 + 0.5 * 0.5 = 0.35.
    // A batch of 5 from 10 keeps 0.2 to its end, although the counter falls below 10 on the way.
    constexpr int kTrials = 4'000;
    const ChanceTable table = TwoSoldiers();
    for (const auto [counter, batch, lastBoxShare] : cases) {
        double hits = 0;
        for (int trial = 0; trial < kTrials; ++trial) {
            GameData::SaveInt(kCounter, counter);
            hits += IsSsr(RollRewards(table, AdvancedBox, batch).back());
        }
        // At 4000 trials a share of 0.5 has a standard error near 0.008, so 0.03 leaves almost
        // four of them.
        EXPECT_NEAR(hits / kTrials, lastBoxShare, 0.03) << batch << " boxes from " << counter;
    }
}

}  // namespace
