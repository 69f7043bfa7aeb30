/*
 * Checks the shipped campaign as a whole: its maps, soldiers, enemies, bosses and stories must be
 * complete and fit together. Expected counts come from the enums, so a value added to one without
 * its content fails here. Some tests only launch and read the tables, while the one on opening
 * rows starts a run on each map. Sets serve both to gather what occurs and to catch duplicates.
 */
#include <map>
#include <set>

#include "core/ResourceManager.h"
#include "engine/records/Table.h"
#include "engine/render/Atlas.h"
#include "engine/text/Translations.h"
#include "puzzle/board/ZumbloManager.h"
#include "puzzle/map/MapData.h"
#include "soldiers/catalogue/SoldierData.h"
#include "support/BattleTest.h"
#include "ui/story/DialogueData.h"

namespace {

using namespace Engine;

class CampaignContentTest : public BattleTest {
protected:
    // The list is also read by index below, so its order has to follow the MapItem enum.
    static const std::vector<Map::MapInfo>& Maps() { return Map::MapData::Shipped().mapList; }
    static const Dialogue::DialogueData& Stories() {
        return LoadTable<Dialogue::DialogueData>("GameData/DialogueData");
    }

    // Empty for a story that is missing or has no lines.
    static std::string FirstLineOf(const std::string& id) {
        const Dialogue::DialogueInfo* story = Stories().FindDialogueInfo(id);
        return story && !story->dialogueDescribe.empty() ? story->dialogueDescribe.front().message : "";
    }

    // The boss types that levels really use; a kind that is only listed in the enum doesn't
    // appear.
    static std::set<EnemyType> Bosses() {
        std::set<EnemyType> bosses;
        for (const Map::MapInfo& map : Maps()) {
            for (const auto& level : map.mapConfig.configList) {
                if (level.isBoss) bosses.insert(level.bossType);
            }
        }
        return bosses;
    }
};

TEST_F(CampaignContentTest, EveryMapHasItsOwnIslandNameAndStories) {
    Launch();
    // One entry for each map item. It is asserted, because the rest would mean little with maps
    // missing.
    ASSERT_EQ(std::ssize(Maps()), kEnumCount<GameData::MapItem>);
    std::set<std::string> titles;
    for (const Map::MapInfo& map : Maps()) {
        const std::string name = EnumName(map.mapItem);
        EXPECT_EQ(map.levelIcon, &Atlas::GetSprite("map/" + name)) << name;
        // insert() gives false in second when the title is already there, so two maps that share a
        // title fail at the later one.
        EXPECT_TRUE(titles.insert(Translations::Get(map.TitleTerm())).second) << name;
        // The story ids are built from the enum's name, so renaming a map item means renaming its
        // stories too. A missing story and an empty one both give "" and fail alike.
        EXPECT_NE(FirstLineOf(name + "_Start"), "") << name;
        EXPECT_NE(FirstLineOf(name + "_End"), "") << name;
    }
    for (const auto& story : Stories().dialogueInfos) {
        for (const auto& line : story.dialogueDescribe)
            EXPECT_TRUE(Translations::Has(line.message)) << line.message;
    }
}

TEST_F(CampaignContentTest, EveryMapStartsWithItsOpeningRowsAndEveryKindOfRoadOccurs) {
    std::set<WalkingPath> paths;
    bool hasTeleporters = false;
    for (int map = 0; map < kEnumCount<GameData::MapItem>; ++map) {
        StartRun(static_cast<GameData::MapItem>(map));
        // Gives the opening rows time to appear before they are counted.
        Wait(1.5);
        std::set<int> rows;
        // Cells are reduced to their distinct heights: however many blocks share a row, it counts
        // once.
        for (const auto& cell : Zumblo::ZumbloManager::Instance()->GetAllBlockPos()) rows.insert(cell.y);
        EXPECT_EQ(std::ssize(rows), Maps().at(map).mapConfig.defaultLine)
            << "opening rows of map " << map + 1;
        EXPECT_GT(Maps().at(map).mapConfig.defaultLine, 0) << map + 1;
        paths.insert(Level().WalkingPath);
        // One map with teleporters is enough, so the result is gathered over the loop and judged
        // after it.
        hasTeleporters |= !Tagged("Teleportation").empty();
        // Ends this run, so that the next map starts from a fresh launch.
        Do("quit");
    }
    EXPECT_EQ(std::ssize(paths), kEnumCount<WalkingPath>);
    EXPECT_TRUE(hasTeleporters);
}

TEST_F(CampaignContentTest, EverySoldierHasAModelAHeadAndADescriptionOfItsOwn) {
    Launch();
    const auto& soldiers = Soldier::SoldierData::Current().soldierList;
    ASSERT_EQ(std::ssize(soldiers), kEnumCount<SoldierType>);
    std::set<const Sprite*> heads;
    std::set<std::string> descriptions;
    for (const auto& soldier : soldiers) {
        const std::string name = EnumName(soldier.type);
        EXPECT_NE(soldier.GetPrefab(), nullptr) << name;
        // Sprites are compared by address, so two soldiers with the same head sprite fail here.
        EXPECT_TRUE(heads.insert(soldier.GetHead()).second) << name;
        EXPECT_TRUE(Translations::Has("soldier/describe/" + name)) << name;
        EXPECT_TRUE(descriptions.insert(Translations::Get("soldier/describe/" + name)).second) << name;
    }
}

TEST_F(CampaignContentTest, EveryEnemyKindIsMetAndHasAModel) {
    Launch();
    // An enemy may be met as a boss or among a level's common enemies; either is enough.
    std::set<EnemyType> met = Bosses();
    for (const Map::MapInfo& map : Maps())
        met.insert(map.mapConfig.levelEnemies.begin(), map.mapConfig.levelEnemies.end());
    for (int index = 0; index < kEnumCount<EnemyType>; ++index) {
        const auto kind = static_cast<EnemyType>(index);
        EXPECT_TRUE(met.contains(kind)) << EnumName(kind);
        EXPECT_TRUE(Manager::ResourceManager::GetEnemyModel(EnumName(kind))) << EnumName(kind);
    }
}

TEST_F(CampaignContentTest, EveryBossAttackOccursAndItsTipTellsOfIt) {
    using enum EnemyType;
    // Bosses with an attack of their own, by the last part of the term their tip must begin with.
    // MagmaGolem, for example, needs a story MagmaGolemTip whose first line is story/boss/Stone.
    const std::map<EnemyType, std::string> special = {
        {MagmaGolem, "Stone"},   {CrystalGolem, "IceStone"}, {DarkDragon, "FireBall"}, {Rabbit, "Castle"},
        {SkeletonKing, "Sword"}, {CorruptedKnight, "Sword"}, {TwoHeadedOrc, "Stomp"}};
    Launch();
    const std::set<EnemyType> bosses = Bosses();
    for (const auto& [boss, attack] : special) EXPECT_TRUE(bosses.contains(boss)) << EnumName(boss);
    // With each special boss known to occur, a larger total means that at least one boss is left
    // to use Wipe.
    EXPECT_GT(bosses.size(), special.size());
    for (const EnemyType boss : bosses) {
        // A new boss with its own attack must be added to the table above, or its tip is expected
        // to tell of Wipe.
        const std::string attack = special.contains(boss) ? special.at(boss) : "Wipe";
        EXPECT_EQ(FirstLineOf(EnumName(boss) + "Tip"), "story/boss/" + attack) << EnumName(boss);
    }
}

}  // namespace
