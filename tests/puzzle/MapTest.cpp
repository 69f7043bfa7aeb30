/*
 * Checks how far a player has come on the maps, which level is selected, and what the home screen
 * shows of both. Most tests write the saved frontier, launch, then win levels through the map
 * manager or tap, and read labels, visible nodes and saved keys. The frontier is the newest open
 * level; the selection can move back from it but not past it. Maps and levels count from 0 in
 * saves and from 1 on the screen.
 */
#include <fmt/core.h>

#include "core/ResourceManager.h"
#include "core/save/LocalData.h"
#include "core/save/SavedRecord.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "puzzle/map/MapManager.h"
#include "support/GameTest.h"

namespace {

using namespace Engine;
using GameData::MapItem;
using Map::MapLevelUserInfo;
using enum GameData::MapItem;

class MapTest : public GameTest {
protected:
    // Runs before any launch, so the game opens on the home screen and not in the tutorial.
    MapTest() { Do("set int CompletedGuide 1"); }

    // Both count from 0: LaunchAt(0, 9) selects the level shown as 1-10.
    void LaunchAt(int map, int level) {
        Do(fmt::format(R"(set text MapLevel {{"currentMap":{},"currentLevel":{}}})", map, level));
        Launch();
        Wait(1);
    }
    // The default argument is evaluated where the helper is called, so Tap receives the place in
    // the test.
    void TapAndSettle(const std::string& target, Here here = Here::current()) {
        Tap(target, here);
        Wait(0.8);
    }
    static Map::MapManager& Maps() { return *Map::MapManager::Instance(); }
    std::string LevelName() { return Text("MapInfoItem.levelNumText"); }
};

TEST_F(MapTest, ASavedFrontierOutsideTheTableIsBroughtBackIntoIt) {
    // A table of two maps with three levels each, so the valid indices are 0 to 2 and the last map
    // is soon reached.
    Map::MapData twoMaps;
    for (const MapItem map : {Map1, Map2}) {
        twoMaps.mapList.emplace_back().mapItem = map;
        twoMaps.mapList.back().mapConfig.configList.resize(3);
    }
    // A level past a map's end moves to the next map's first, or stays on the last level if no map
    // follows. An unknown map becomes the last level of the last one, and a negative level becomes
    // 0.
    const std::pair<MapLevelUserInfo, MapLevelUserInfo> cases[] = {
        {{Map1, 3}, {Map2, 0}}, {{Map1, 7}, {Map2, 0}},  {{Map2, 3}, {Map2, 2}},
        {{Map9, 0}, {Map2, 2}}, {{Map2, -4}, {Map2, 0}},
    };
    Launch();
    Map::MapProgress progress;
    for (const auto& [saved, expected] : cases) {
        GameData::SaveRecord(Key::MapLevel, saved);
        progress.Load(twoMaps);
        EXPECT_EQ(progress.Frontier(), expected) << EnumName(saved.currentMap) << " " << saved.currentLevel;
    }

    // The last case left the frontier at level 0 of Map2. Two wins bring it to level 2, and the
    // other three leave it there while still answering true.
    for (int win = 0; win < 5; ++win) EXPECT_TRUE(progress.Win());
    EXPECT_EQ(progress.Frontier(), (MapLevelUserInfo{Map2, 2}));
}

TEST_F(MapTest, WinningAMapsLastLevelOpensTheNextMapAndAReplayMovesNothing) {
    LaunchAt(0, 9);
    EXPECT_TRUE(Maps().IsMapLastLevel());
    Maps().UnlockNewLevel();
    EXPECT_EQ(Get("MapLevel"), R"({"currentMap":1,"currentLevel":0})");
    EXPECT_NE(Get("ClearanceMapInfo").find(R"("values":[0,1,0,)"), std::string::npos);
    EXPECT_EQ(LevelName(), "2-1");
    EXPECT_FALSE(Shown("MapManager.rightBtn"));

    Tap("MapManager.leftBtn");
    EXPECT_EQ(LevelName(), "1-10");
    // This is the map's last level, but a replay: the answer is true only at the frontier, so
    // winning here again opens nothing.
    EXPECT_FALSE(Maps().IsMapLastLevel());
    Maps().UnlockNewLevel();
    EXPECT_EQ(LevelName(), "1-10");

    Tap("MapManager.rightBtn");
    // A step past the frontier is ignored, even when asked for without the button.
    Maps().SwitchMap(1);
    EXPECT_EQ(LevelName(), "2-1");
}

TEST_F(MapTest, AMapRewardWaitsAcrossLaunchesAndIsGivenOnce) {
    LaunchAt(0, 0);
    const Map::MapRewardInfo first = Maps().MapInfo().mapRewards.at(0);
    const int coins =
        std::ranges::find(first.rewardInfos, AssetType::Coin, &Asset::RewardInfo::assetType)->rewardNum;
    // The tip must stay hidden before each win and appear only after the last one needed: with an
    // unlockLevel of 3 it is checked at 0, 1 and 2 wins.
    for (int level = 0; level < first.unlockLevel; ++level) {
        EXPECT_FALSE(Shown("MapManager.mapRewardTip"));
        Maps().UnlockNewLevel();
    }
    EXPECT_TRUE(Shown("MapManager.mapRewardTip"));

    Relaunch();
    Wait(1);
    Tap("MapManager.mapRewardBtn");
    EXPECT_EQ(Get("AssetCoin"), std::to_string(coins));

    Relaunch();
    Wait(1);
    EXPECT_FALSE(Shown("MapManager.mapRewardTip"));
    // Nothing is left to collect, so this tap opens the list, where the first reward is done and
    // the second not yet earned.
    TapAndSettle("MapManager.mapRewardBtn");
    EXPECT_EQ(Get("AssetCoin"), std::to_string(coins));
    EXPECT_TRUE(Shown("MapReward[0].doneInfo"));
    EXPECT_TRUE(Shown("MapReward[1].undoneBtn"));
}

TEST_F(MapTest, TheReviewIsAskedForOnlyFromAMapsFourthLevelOn) {
    LaunchAt(0, 1);
    // From level index 1 the first win opens index 2, the third level, and the second opens index
    // 3, the fourth.
    for (const bool isAsked : {false, true}) {
        Maps().UnlockNewLevel();
        Maps().UnlockNewMapState();
        EXPECT_EQ(GameData::LocalData::IsShowRevive(), isAsked);
    }
}

TEST_F(MapTest, TheListSwitchesOnlyToAnotherUnlockedMap) {
    LaunchAt(1, 4);
    TapAndSettle("@MapManager.OpenMapDetail");
    // Entry 1 is the map already in use and entry 2 is still locked, which its darkened icon
    // shows.
    for (const char* refused : {"MapManager.mapList/#1", "MapManager.mapList/#2"}) {
        TapAndSettle(refused);
        EXPECT_FALSE(Shown("MapManager.switchMapDetail")) << refused;
    }
    EXPECT_LT(At<Image>("MapManager.mapList/#2/Content/Icon").color.r, 1);

    TapAndSettle("MapManager.mapList/#0");
    TapAndSettle("@MapManager.SwitchUserSetMap");
    EXPECT_FALSE(Shown("MapManager.mapDetail"));
    // Switching selects the first level of the map, although all its levels are open.
    EXPECT_EQ(LevelName(), "1-1");
    EXPECT_FALSE(Shown("MapManager.leftBtn"));
}

TEST_F(MapTest, TheStrategyFollowsTheSelectedLevelsElement) {
    LaunchAt(0, 9);
    const auto openAt = [&](Soldier::ElementalForce element) {
        // Walks back from the newest level and stops at the first one at the latest. The second
        // call goes on from where the first stopped, so a Normal level must lie before the Grass
        // one.
        while (Maps().SelectLevelInfo().elementalForce != element && Maps().SelectedLevel() > 0)
            Maps().SwitchMap(-1);
        TapAndSettle("@MapStrategy.OpenDetail");
    };
    openAt(Soldier::ElementalForce::Grass);
    EXPECT_FALSE(Shown("MapStrategyDialogView.notRestraint"));
    EXPECT_FALSE(Shown("MapStrategyDialogView.prevMap"));
    EXPECT_EQ(Text("MapStrategyDialogView.weaknessList/#0/Title"), "Fire");
    EXPECT_EQ(Text("MapStrategyDialogView.weaknessList/#0/Damage"), "+20%");
    EXPECT_EQ(Text("MapStrategyDialogView.resistList/#0/Damage"), "-20%");
    TapAndSettle("MapStrategyDialogView.closeBtn");

    openAt(Soldier::ElementalForce::Normal);
    EXPECT_TRUE(Shown("MapStrategyDialogView.notRestraint"));
    EXPECT_FALSE(Shown("MapStrategyDialogView.resistItem"));
}

TEST_F(MapTest, EveryMapHasATitleAndALevelTemplate) {
    Launch();
    for (const Map::MapInfo& map : Maps().MapData().mapList) {
        EXPECT_NE(Manager::ResourceManager::GetZumbloLevel(map.mapModel), nullptr) << map.mapModel;
        // A term without a translation comes back unchanged, so a different text means that the
        // title exists.
        EXPECT_NE(Translations::Format(map.TitleTerm()), map.TitleTerm());
    }
}

}  // namespace
