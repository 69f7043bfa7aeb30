/*
 * Checks the stored side of owning soldiers: the collection with its levels and fragments, and the
 * team presets. Each test changes one object and then reads the saved text or loads a second
 * object, so it sees what a later launch would see.
 */
#include "core/save/SavedRecord.h"
#include "soldiers/catalogue/SoldierData.h"
#include "soldiers/collection/SoldierCollection.h"
#include "soldiers/collection/TeamPresets.h"
#include "support/EngineTest.h"

namespace {

using namespace Soldier;
using enum SoldierType;
using CollectionTest = EngineTest;

TEST_F(CollectionTest, StartsWithFiveSoldiersAndIsSavedFromItsFirstChange) {
    SoldierCollection collection;
    collection.Load();
    // Level 0 stands for a soldier that is not owned yet. It can still gather fragments, as the
    // saved entry for type 2 shows below.
    EXPECT_EQ(collection.Entry(Ale).level, 0);
    EXPECT_EQ(collection.CountAtLevel(1), 5);
    EXPECT_FALSE(GameData::LoadText("SoldierData"));

    collection.AddFragments(Ale, 4);
    EXPECT_EQ(GameData::LoadText("SoldierData"),
              R"({"keys":[65,21,0,40,81,2],"values":[{"type":65,"level":1,"fragmentCount":0},)"
              R"({"type":21,"level":1,"fragmentCount":0},{"type":0,"level":1,"fragmentCount":0},)"
              R"({"type":40,"level":1,"fragmentCount":0},{"type":81,"level":1,"fragmentCount":0},)"
              R"({"type":2,"level":0,"fragmentCount":4}]})");
    SoldierCollection reloaded;
    reloaded.Load();
    EXPECT_EQ(reloaded.Entry(Ale).fragmentCount, 4);
}

TEST_F(CollectionTest, TheFragmentPickFavoursCommonSoldiersAndNeverGivesTheRarest) {
    SoldierCollection collection;
    collection.Load();
    std::array<int, 3> picks{};
    for (int i = 0; i < 400; ++i)
        ++picks[static_cast<int>(
            SoldierData::Current().GetSoldierBaseData(collection.PickFragment())->rareType)];
    // About 11 in 100 picks, with room for chance: 26 to 62 of the 400 pass.
    EXPECT_NEAR(picks[1], 44, 18);
    EXPECT_EQ(picks[2], 0);
}

TEST_F(CollectionTest, PresetsAreKeptApartAndABadSelectionFallsBackToTheFirst) {
    TeamPresets teams;
    teams.Load(3);
    teams.Select(1);
    // Rita is already in the preset, so nothing changes and nothing is saved. The first real
    // change writes the whole team.
    EXPECT_FALSE(teams.Join(Rita));
    EXPECT_FALSE(GameData::LoadText("ZumbloTeamArray1"));
    EXPECT_TRUE(teams.Join(Carinen));
    EXPECT_EQ(GameData::LoadText("ZumbloTeamArray1"), R"({"target":[0,65]})");

    // Three presets are loaded, so 0 to 2 are valid and 3 is just past the end. The load must
    // report it and select preset 0, while preset 1 keeps its two members.
    GameData::SaveInt("ZumbloTeamSelectIndex", 3);
    TeamPresets reloaded;
    reloaded.Load(3);
    EXPECT_NE(TakeProblems(), "");
    EXPECT_EQ(reloaded.Members(), std::vector{Rita});
    reloaded.Select(1);
    EXPECT_EQ(reloaded.Members(), (std::vector{Rita, Carinen}));
}

}  // namespace
