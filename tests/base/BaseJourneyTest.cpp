/*
 * Plays the base as a simple player would, to check that progress comes in reasonable time and
 * that a long session stops growing. PlayUntil is the loop: it clears a lost fight, calls the boss
 * if it can and otherwise lets BuyCheapest shop, until a goal or a time limit is reached. Offers
 * collects what can be bought from the live managers, while the purchases themselves go through
 * taps, so the panels and their buttons are exercised too. MoveTo takes the player to another map
 * once the bosses of the current one are beaten.
 */
#include "base/BaseWorldTest.h"
#include "base/barracks/BarracksManager.h"
#include "base/machines/ElementMachineManager.h"
#include "base/map/FactoryMapManager.h"
#include "engine/base/Event.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Time.h"
#include "engine/scene/Scene.h"

namespace {

using namespace Engine;
using namespace Factory::Building;

// A player who looks in every few seconds, calls the boss, and buys by taps the cheapest thing there is.
// Neither boosts nor the investor are taken.
class BaseJourneyTest : public BaseWorldTest {
protected:
    BaseJourneyTest() {
        Launch();
        Enter();
    }

    Factory::Map::FactoryMapManager& Maps() {
        return At<Factory::Map::FactoryMapManager>("FactoryMapManager");
    }

    // Answers whether the goal was reached that many minutes after the launch.
    bool PlayUntil(double minutes, const std::function<bool()>& isReached) {
        // The time counts from the launch, so successive calls share one clock: a goal met at
        // minute 5 leaves 54 minutes for one with a limit of 59.
        while (!isReached() && Time::RealNow() < minutes * 60) {
            // The dialog of a lost fight has to go before other taps can reach the page.
            if (Shown(Line("battleBossFail")))
                Do("wait 0.5\ntap " + Line("battleBossFail/Content/OkBtn\nwait 0.5"));
            if (Shown(Line("battleBossBtn"))) Tap(Line("battleBossBtn"));
            // A lost boss fight covers the page, so the shopping waits for the outcome.
            const bool isBossNear = !Enemies().CurrentEnemy || Enemies().CurrentEnemy->IsBoss();
            // A purchase spends time in its own waits. Without one, this wait keeps the clock
            // moving, so that the loop comes to its limit.
            if (isBossNear || !BuyCheapest()) Wait(2);
        }
        // Asked once more, since the goal may have been met in the last round before the limit.
        return isReached();
    }

    void MoveTo(int map) {
        Do(fmt::format(
            "tap @FactoryMapManager.OpenDetail\nwait 0.6\ntap FactoryMapManager.list/#{}\nwait 0.6\n"
            "tap @FactoryMapManager.GotoNextMap\nwait 4",
            map));
    }

private:
    struct Offer {
        BigDecimal price;
        std::string building;
        // In the building's panel; empty for the building itself.
        std::string button;
    };

    static std::vector<Offer> Offers() {
        std::vector<Offer> offers;
        int index = 0;
        for (const auto& barracks : Barracks::BarracksManager::Instance()->allBarracks) {
            // The index also advances for buildings with nothing on offer, so the name keeps
            // matching the position in the list.
            const std::string name = fmt::format("BarracksController[{}]", index++);
            const auto& base = barracks->BaseData();
            if (barracks->State() == BuildState::Upgrade) offers.push_back({base.unlockPrice, name, ""});
            if (!barracks->IsDone()) continue;
            if (barracks->UpgradeData().speedLevel < base.speedMaxLevel)
                offers.push_back({barracks->CurUpgradeSpeedPrice(), name, "BarracksManager.upgradeSpeedBtn"});
            if (barracks->UpgradeData().soldierLevel < base.soldierMaxLevel)
                offers.push_back(
                    {barracks->CurUpgradeSoldierPrice(), name, "BarracksManager.upgradeSoldierBtn"});
        }
        index = 0;
        for (const auto& machine : ElementMachine::ElementMachineManager::Instance()->AllElementMachine) {
            const std::string name = fmt::format("ElementMachineController[{}]", index++);
            const auto& base = machine->BaseData();
            if (machine->State() == BuildState::Upgrade) offers.push_back({base.unlockPrice, name, ""});
            if (!machine->IsDone()) continue;
            // No maximum is checked for damage, so a finished machine has something on offer at
            // any time.
            offers.push_back(
                {machine->CurUpgradeDamagePrice(), name, "ElementMachineManager.upgradeDamageBtn"});
            if (machine->UpgradeData().criticalHitLevel < base.criticalHitMaxLevel) {
                offers.push_back({machine->CurUpgradeCriticalHitPrice(), name,
                                  "ElementMachineManager.upgradeCriticalHitBtn"});
            }
        }
        return offers;
    }

    bool BuyCheapest() {
        // std::ranges::min needs at least one offer, which a finished machine provides. If the
        // cheapest is too dear, so are the rest, and the player saves up.
        const Offer offer = std::ranges::min(Offers(), {}, &Offer::price);
        if (!Asset::AssetManager::Instance()->IsEnoughMoney(offer.price)) return false;
        Do("tap " + offer.building + "\nwait 0.5");
        // The tap on the building was the purchase itself, so there is no button to press.
        if (offer.button.empty()) return true;
        Do("tap " + offer.button + "\nwait 0.2");
        const std::string talent = "ElementMachineManager.getTalent";
        // An upgrade can bring up a talent, which takes two taps: one on it and, 1.3 seconds
        // later, one on its button. This comes before the panel is closed.
        if (Shown(talent))
            Do(fmt::format("wait 0.5\ntap {0}\nwait 1.3\ntap {0}/Unlocked/Btn\nwait 0.7", talent));
        // The name is cut at the dot: "BarracksManager.upgradeSpeedBtn" leads to a tap on
        // "@BarracksManager.CloseDetail".
        Do("tap @" + offer.button.substr(0, offer.button.find('.')) + ".CloseDetail\nwait 0.5");
        return true;
    }
};

TEST_F(BaseJourneyTest, ANewPlayerSoonKillsBeatsABossAndMovesOnWithinTheHour) {
    // Get answers "null" for a key without a value, so this goal is the first time the key is
    // saved.
    EXPECT_TRUE(PlayUntil(1, [&] { return Get("FactoryNormalFragment") != "null"; }));
    EXPECT_TRUE(PlayUntil(5, [&] { return Maps().CurrentLevel() > 1; }));
    ASSERT_TRUE(PlayUntil(59, [&] { return Maps().IsBattleAllBoss(); }));
    MoveTo(2);
    // Map 1 ends at level 10, so a higher level means that a boss has fallen on map 2.
    EXPECT_TRUE(PlayUntil(70, [&] { return Maps().CurrentLevel() > 10; }));
}

// Hours of play, so it runs only with --gtest_also_run_disabled_tests.
TEST_F(BaseJourneyTest, DISABLED_AllMapsCanBeFinishedAndAFullBaseThenStopsGrowing) {
    for (int map = 1; map <= 5; ++map) {
        if (map > 1) MoveTo(map);
        // The limits run on from the launch, from 120 minutes for map 1 to 600 for map 5, so time
        // saved on one map is left for the next.
        ASSERT_TRUE(PlayUntil(map * 120, [&] { return Maps().IsBattleAllBoss(); })) << map;
        fmt::print("map {} finished after {:.0f} minutes\n", map, Time::RealNow() / 60);
    }
    std::array<int, 3> firstPeak{};
    for (int hour = 1; hour <= 8; ++hour) {
        std::array<int, 3> peak{};
        // Nothing is bought from here on. 720 samples an hour give the peaks, and objects that are
        // left behind would raise them from hour to hour.
        for (int second = 0; second < 3600; second += 5) {
            Wait(5);
            const int nodes = static_cast<int>(Scene::Current().Root().Subtree().size());
            peak = {std::max(peak[0], nodes), std::max(peak[1], Tweens::Count()),
                    std::max(peak[2], SubscriptionCount())};
        }
        fmt::print("hour {}: {} nodes, {} tweens, {} subscriptions\n", hour, peak[0], peak[1], peak[2]);
        if (hour == 1) firstPeak = peak;
        // Hour 1 sets the measure and so passes by itself. Later hours may exceed it by a quarter:
        // a first peak of 1000 nodes allows 1250.
        for (size_t i = 0; i < peak.size(); ++i) EXPECT_LE(peak[i], 1.25 * firstPeak[i]) << "hour " << hour;
    }
}

}  // namespace
