/*
 * Checks the way from map to map: what the list and the detail show, what is saved, and what
 * remains of the map left behind. SaveProgress has to come before the launch, which reads the
 * saved state. From there the tests open and change maps by the taps a player would make, with
 * waits for the panels, and compare saved text, labels and node counts.
 */
#include "base/BaseWorldTest.h"
#include "base/map/FactoryMapManager.h"
#include "core/save/LocalData.h"
#include "engine/records/Table.h"

namespace {

using namespace Engine;
using namespace Factory::Map;

class BaseMapTest : public BaseWorldTest {
protected:
    void OpenMap(int map) {
        Tap("@FactoryMapManager.OpenDetail");
        Wait(0.6);
        Tap(fmt::format("FactoryMapManager.list/#{}", map));
        Wait(0.6);
    }
    void CloseMap() {
        // Undoes both steps of OpenMap in reverse: first the detail, then the list beneath it.
        Do("tap @FactoryMapManager.CloseMapDetail\nwait 0.6\ntap @FactoryMapManager.CloseDetail\nwait 0.6");
    }
    static std::string Detail(const std::string& path) {
        return "FactoryMapManager.mapDetail/Content/" + path;
    }
};

TEST_F(BaseMapTest, ThePreviewShowsTheBossThatIsFought) {
    Launch();
    for (const FactoryMapInfo& map : LoadTable<FactoryMapData>("GameData/FactoryMap").factoryMapInfoList) {
        // Starts at level 1 even for a map whose unlockLevel is 0.
        for (int level = std::max(map.unlockLevel, 1); level <= map.maxLevel; ++level)
            EXPECT_EQ(map.BossToPreview(level), map.BossToFight(level)) << level;
    }
}

TEST_F(BaseMapTest, TheDetailTellsFinishedCurrentAndLockedMapsApart) {
    SaveProgress(2, 14);
    LaunchAndEnter();
    OpenMap(1);
    // The player is at level 14, but a finished map shows no more than its own maximum.
    EXPECT_EQ(Text(Detail("Progress/Num")), "10/10");
    CloseMap();
    OpenMap(2);
    EXPECT_EQ(Text(Detail("Progress/Num")), "14/20");
    CloseMap();
    OpenMap(3);
    EXPECT_EQ(Text(Detail("Lock/Tip")), "Reach base level 20 to unlock");
    EXPECT_TRUE(Shown(Detail("Lock")));
    EXPECT_FALSE(Shown(Detail("Progress")) || Shown(Detail("Unlock")));
    // Three details were opened in turn, so a single model means that the earlier ones were
    // removed.
    EXPECT_EQ(At(Detail("Boss/ModelPoint")).ChildCount(), 1);
}

TEST_F(BaseMapTest, TheLastBossOpensTheNextMapAndOneThatFallsDuringTheMoveDoesNotFinishIt) {
    SaveProgress(1, 9);
    LaunchAndEnter();
    CallBoss();
    Kill();
    EXPECT_EQ(Get("FactoryMap"), R"({"curMap":1,"curLevel":10,"isDone":true})");
    // Three kills bring up the button although map 1 is done; it then has to look dimmed.
    Kill(3);
    EXPECT_TRUE(LooksDimmed(Line("battleBossBtn"))) << "no boss is left to call";
    OpenMap(2);
    // Both are read before the move, because the income doubles with map 2 while the boss still
    // pays by the old one.
    const double before = Money();
    const double oldIncome = Income();
    Tap("@FactoryMapManager.GotoNextMap");
    ASSERT_TRUE(Enemies().CurrentEnemy->IsBoss());
    Kill();
    Wait(4);

    // A boss that falls after the tap neither raises curLevel past 10 nor sets isDone for map 2.
    EXPECT_EQ(Get("FactoryMap"), R"({"curMap":2,"curLevel":10,"isDone":false})");
    EXPECT_NEAR(Money() - before, oldIncome * 8 * 1.5, 1e-3);
    EXPECT_DOUBLE_EQ(Income(), oldIncome * 2);
    EXPECT_EQ(Text("FactoryMapManager.mapProgressText"), "10/20");
    EXPECT_EQ(GameData::LocalData::FactoryMapItem(), GameData::MapItem::Map2);
    EXPECT_EQ(At("FactoryMapManager.mapParent").ChildCount(), 1);
    EXPECT_TRUE(Shown(Line("normalTab")));
}

TEST_F(BaseMapTest, TheBossButtonLooksLiveOnTheNextMapAgain) {
    SaveProgress(1, 10, true);
    LaunchAndEnter();
    Kill(3);
    EXPECT_TRUE(LooksDimmed(Line("battleBossBtn")));
    OpenMap(2);
    // No enemy is killed between here and the check, so the button owes its return to the three
    // kills on map 1.
    Tap("@FactoryMapManager.GotoNextMap");
    Wait(3);
    ASSERT_TRUE(Shown(Line("battleBossBtn"))) << "the kills count on";
    EXPECT_FALSE(LooksDimmed(Line("battleBossBtn")));
}

TEST_F(BaseMapTest, TheStatisticsOfTheNextMapLeaveNothingOfTheLastOne) {
    SaveProgress(1, 10, true);
    // The separate "\n" splits the text into two commands; inside a raw string it would stay a
    // backslash and an n.
    Do(R"(set text ElementMachine1-1 {"buildState":2,"damageLevel":60})"
       "\n"
       R"(set text ElementMachine1-2 {"buildState":2,"damageLevel":30})");
    LaunchAndEnter();
    const auto statistics = [this] {
        Do("tap @StatisticsManager.OpenDetail\nwait 0.8");
        std::string shown = Text("StatisticsManager.mapTitle");
        for (int block = 0; block < 3; ++block) {
            const std::string path = fmt::format("StatisticsManager.elementMachineList/#{}", block);
            // The child count is asked first, so that Shown is not asked about a block past the
            // end of the list.
            if (block >= At(path.substr(0, path.rfind('/'))).ChildCount() || !Shown(path)) break;
            // Talents are numbered from #1 to #4, and the count stops at the first that is hidden.
            int talents = 0;
            while (talents < 4 && Shown(fmt::format("{}/Talent/#{}", path, talents + 1))) ++talents;
            shown += fmt::format(", {} {}", Text(path + "/Title"), talents);
        }
        Do("tap @StatisticsManager.CloseDetail\nwait 0.8");
        return shown;
    };
    // Damage levels of 60 and 30 come with two talents and one. After the move, the first block
    // must show the new machine with none.
    EXPECT_EQ(statistics(), "Clover Meadow, Fire Forge 2, Ice House 1");

    OpenMap(2);
    Do("tap @FactoryMapManager.GotoNextMap\nwait 4");
    EXPECT_EQ(statistics(), "Sunbaked Dunes, Ice House 0");
}

TEST_F(BaseMapTest, ASavedMapThatDoesNotExistIsSetAside) {
    SaveProgress(9, 85);
    Launch();
    EXPECT_NE(TakeProblems(), "");
    // The saved level 85 goes together with the unknown map, and play begins at level 1 of map 1.
    EXPECT_EQ(Text("FactoryMapManager.mapProgressText"), "1/10");
}

TEST_F(BaseMapTest, OnOtherTabsTheBaseFightsOnUnseen) {
    LaunchAndEnter();
    EXPECT_TRUE(Shown("FactoryManager.world"));
    // The sounds so far are read here and dropped, so that the later reading tells of the kill
    // alone.
    Do("tap /Main/Home/TabBar/Main\nwait 1\nsounds");
    EXPECT_FALSE(Shown("FactoryManager.world"));
    Kill();
    // A new game starts with 50, so anything above it was paid for the unseen kill.
    EXPECT_GT(Money(), 50);
    EXPECT_EQ(Do("sounds"), "[]");
    Enter();
    EXPECT_TRUE(Shown("@FactoryMapManager.OpenDetail"));
}

}  // namespace
