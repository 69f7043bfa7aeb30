/*
 * Puts bosses into a run without waves of its own making and checks what their attacks do to
 * soldiers, castle and board. Attacks are not called but waited for: a test places soldiers, then
 * the boss, and watches for an effect node, a played sound or a loss of health. Loops that try
 * several bosses reset one before placing the next, while the soldiers' health carries over
 * between rounds. The last test moves the boss along its way points by hand and compares
 * rectangles on the screen.
 */
#include "engine/platform/Preferences.h"
#include "engine/render/Atlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/View.h"
#include "engine/widgets/Label.h"
#include "puzzle/board/ZumbloManager.h"
#include "puzzle/field/PathWay.h"
#include "support/BattleTest.h"
#include "ui/shell/MenuManager.h"

namespace {

using namespace Engine;
using Zumblo::ZumbloManager;

class BossTest : public BattleTest {
protected:
    // Becomes the level's EnemyMaxHealth in SetUp, from which the bosses' figures follow: a thrown
    // stone or a sword takes 30, and the Yeti starts with 10 * 30 = 300.
    static constexpr int kBlow = 30;

    void SetUp() override {
        StartQuietRun();
        Level().EnemyMaxHealth = kBlow;
        // Leaves no soldier on the board for the boss to pick, and no piece to come.
        ZumbloManager::Instance()->Reset();
    }
    // The quotes are part of the search, so a name is matched whole: "Tip" is not found inside
    // "ProhibitTip".
    bool Heard(const std::string& sound) { return Do("sounds").find('"' + sound + '"') != std::string::npos; }
    // Starts at the parent of the level's node, so effects that hang beside the level are found
    // too. A node that exists but is switched off does not count.
    static bool IsShowing(std::string_view effect) {
        return std::ranges::any_of(Level().GetNode().Parent()->Subtree(), [&](Node* node) {
            return node->name == effect && node->IsActiveInTree();
        });
    }
};

TEST_F(BossTest, ThrownProjectileHurtsAndBurstsOnTheFirstSoldierOnly) {
    // Both soldiers stand on one spot, so their healths are added up: the sum falls by 30 if one
    // is hit and by 60 if both are. Over the three rounds it goes 2000, 1970, 1940, 1910.
    SoldierCharacter& front = PlaceSoldier(kOnTheRoad, 1000);
    SoldierCharacter& twin = PlaceSoldier(kOnTheRoad, 1000);
    for (const auto& [type, effect] : {std::pair{EnemyType::MagmaGolem, "ThrowingObjectStone"},
                                       {EnemyType::CrystalGolem, "ThrowingObjectIceStone"},
                                       {EnemyType::DarkDragon, "ThrowingObjectFireBall"}}) {
        const int before = front.NowHealth + twin.NowHealth;
        auto& boss = PlaceBoss(type);
        WaitUntil([&] { return IsShowing(effect); });
        // The effect is a plain char pointer here, so one side must be a std::string for + to join
        // them.
        WaitUntil([&] { return IsShowing(effect + std::string("Boom")); });
        EXPECT_FALSE(IsShowing(effect));
        EXPECT_EQ(front.NowHealth + twin.NowHealth, before - kBlow) << effect;
        boss.ResetModel();
    }
}

TEST_F(BossTest, SwordFliesDownTheRoadThroughEverySoldier) {
    SoldierCharacter& upper = PlaceSoldier(kOnTheRoad, 1000);
    // Six units further down the road, so the sword has to go on after its first hit to reach this
    // one.
    SoldierCharacter& lower = PlaceSoldier(kOnTheRoad - Vec2{0, 6}, 1000);
    for (const EnemyType type : {EnemyType::SkeletonKing, EnemyType::CorruptedKnight}) {
        const int before = upper.NowHealth;
        auto& boss = PlaceBoss(type);
        WaitUntil([] { return IsShowing("SwordBullet"); });
        // Health is read only once the sword is gone, as the lower soldier is hit later than the
        // upper. One starting value serves both, since they lose the same in each round.
        WaitUntil([] { return !IsShowing("SwordBullet"); });
        EXPECT_EQ(upper.NowHealth, before - kBlow);
        EXPECT_EQ(lower.NowHealth, before - kBlow);
        boss.ResetModel();
    }
}

TEST_F(BossTest, RabbitHitsTheCastleWithEachAttack) {
    PlaceSoldier(kOnTheRoad, 10);
    PlaceBoss(EnemyType::Rabbit);
    for (int hit = 0; hit < 2; ++hit) {
        // Read again for each hit, so the second round needs a further attack and can't pass on
        // the first one's damage.
        const int before = Level().Castle->NowHealth();
        WaitUntil([&] { return Level().Castle->NowHealth() < before; }, 12);
        EXPECT_TRUE(Heard("PirateKingAttack"));
    }
}

TEST_F(BossTest, OrcAndOtherBossesRemoveASoldier) {
    for (const auto& [type, sound] :
         {std::pair{EnemyType::TwoHeadedOrc, "PirateKingAttack"}, {EnemyType::Yeti, "Wipe"}}) {
        // A new soldier for each boss, since the last one has left play. Its 1000 health shows
        // that it is removed whole and not worn down by blows of 30.
        SoldierCharacter& soldier = PlaceSoldier(kOnTheRoad, 1000);
        auto& boss = PlaceBoss(type);
        WaitUntil([&] { return !soldier.IsInPlay(); }, 15);
        EXPECT_TRUE(Heard(sound));
        EXPECT_TRUE(IsShowing("RemoveSoldierEffect"));
        EXPECT_TRUE(ZumbloManager::Instance()->SoldierCharacters().empty());
        boss.ResetModel();
    }
}

TEST_F(BossTest, WithNobodyToAttackItWarnsAndStillPushesGarbage) {
    PlaceBoss(EnemyType::DarkDragon);
    // SetUp has emptied the board, so the first block found is one the boss pushed. It may come
    // between 29.9 and 40.1 seconds.
    EXPECT_NEAR(WaitUntil([] { return !ZumbloManager::Instance()->GetAllBlockPos().empty(); }), 35, 5.1);
    const std::string sounds = Do("sounds");
    EXPECT_NE(sounds.find("Warning"), sounds.npos);
    // Without quotes this rules out any sound with Sword in its name; the next check rules out
    // just the one called Tip.
    EXPECT_EQ(sounds.find("Sword"), sounds.npos);
    EXPECT_EQ(sounds.find("\"Tip\""), sounds.npos) << "the warning's toast is silent";
}

// The warning's toast rises across the dialogue's panel for a second, so the boss's first tip waits for it.
TEST_F(BossTest, ItsFirstTipOpensOnceTheWarningHasRisen) {
    // With the key gone the tip counts as unseen; showing it writes "1" again, which the last line
    // checks.
    Preferences::Current().DeleteKey("PlotRabbitTip");
    PlaceBoss(EnemyType::Rabbit);
    const auto isToastShown = [] {
        Node& toasts = *Ui::MenuManager::Instance()->AssetAnimParent;
        return std::ranges::any_of(toasts.Subtree(), [](Node* node) {
            return node->name == "ProhibitTip" && node->IsActiveInTree();
        });
    };
    WaitUntil(isToastShown, 3);
    EXPECT_FALSE(Shown("DialogueManager.dialoguePanel"));
    WaitUntil([&] { return Shown("DialogueManager.dialoguePanel"); }, 2);
    EXPECT_FALSE(isToastShown());
    EXPECT_EQ(Get("PlotRabbitTip"), "1");
}

TEST_F(BossTest, SoldiersGiveThemselvesUpAgainstIt) {
    // Held as a Ref because the test outlasts the boss: the wait at the end asks for the Ref to
    // turn empty.
    const Ref<Zumblo::Enemy::Boss> boss = PlaceBoss(EnemyType::Yeti);
    ASSERT_EQ(boss->NowHealth, 10 * kBlow);
    SoldierCharacter& soldier = PlaceSoldier(boss->GetNode().Position(), 120);
    WaitUntil([&] { return !soldier.IsInPlay(); }, 1);
    // The soldier's whole health goes into the boss: 300 - 120 = 180, which is just what the blow
    // below takes.
    EXPECT_EQ(boss->NowHealth, 180);
    EXPECT_TRUE(ZumbloManager::Instance()->SoldierCharacters().empty());

    boss->Hurt(180);
    EXPECT_EQ(Game().NowZumbloExp(), 16);
    // The boss gives experience but is not counted among the defeated, and its end alone does not
    // end the run.
    EXPECT_EQ(Game().DefeatCount, 0);
    WaitUntil([&] { return !boss; }, 2);
    EXPECT_TRUE(IsGoing());
}

// Has no SetUp of its own, since the test starts a new run for each map.
class BossRoundTest : public BattleTest {};

// Its round runs along the board's top edge, from corner to corner.
TEST_F(BossRoundTest, ItsNumberStandsClearOfTheBoardAllRound) {
    for (const auto map : {GameData::MapItem::Map1, GameData::MapItem::Map2, GameData::MapItem::Map3}) {
        SCOPED_TRACE(EnumName(map));
        StartQuietRun(map);
        const Node& well = Level().GetNode().At("Board/Well");
        const auto& art = well.Require<SpriteRenderer>();
        // The sprite's content is in pixels; divided by pixelsPerUnit it is in the node's units,
        // and the transforms then take it to the screen, where the number is measured as well.
        const Rect board = (View::StateOf(well).toScreen * well.Transform())
                               .Bounds({art.sprite->content.min / art.pixelsPerUnit,
                                        art.sprite->content.max / art.pixelsPerUnit});
        auto& boss = PlaceBoss(EnemyType::Rabbit);
        boss.UpdateHealth(888888);
        const Label& number = boss.GetNode().At<Label>("Canvas/HP");
        // Without points the loop below would pass with nothing checked.
        ASSERT_GE(Zumblo::PathWay::Instance()->BossWayPoints.size(), 2);
        for (const auto& point : Zumblo::PathWay::Instance()->BossWayPoints) {
            boss.GetNode().SetPosition(point->Position());
            Frames();
            const Rect seen = (View::StateOf(number.GetNode()).toScreen * number.GetNode().Transform())
                                  .Bounds(number.InkRect());
            // Up is the larger y here: the lowest ink of the number must lie above the board's top
            // edge.
            EXPECT_GT(seen.min.y, board.max.y) << point->name;
        }
        Do("quit");
    }
}

}  // namespace
