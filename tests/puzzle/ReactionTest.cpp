/*
 * Hits placed enemies with elements and checks what follows in health, status effects and floating
 * labels. A first hit leaves an element on the enemy, shown by a badge, and a second hit with
 * another element reacts with it and uses it up. The numeric tests read the enemies and the
 * soldier directly, while the layout tests measure the labels in screen space, frame by frame or
 * after a short wait.
 */
#include <set>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/View.h"
#include "engine/widgets/Label.h"
#include "puzzle/reactions/ReactionText.h"
#include "support/BattleTest.h"
#include "ui/shell/MenuManager.h"

namespace {

using namespace Engine;
using enum Soldier::ElementalForce;

class ReactionTest : public BattleTest {
protected:
    static constexpr int kHealth = 1000;

    // Counts from kHealth, so it is right only for an enemy placed with that health or set back to
    // it.
    static int Lost(const EnemyCharacter& enemy) { return kHealth - enemy.NowHealth; }
    static bool HasBadge(const EnemyCharacter& enemy) { return enemy.GetNode().At("Element").IsActive(); }
    static std::vector<Label*> FloatingLabels() {
        std::vector<Label*> labels;
        for (auto* item :
             Ui::MenuManager::Instance()->WorldCanvas->GetAllInChildren<Zumblo::Soldier::ReactionText>()) {
            // Labels that are not active are passed over, so texts that have finished don't count
            // as floating.
            if (item->IsActive()) labels.push_back(item->GetNode().Get<Label>());
        }
        return labels;
    }
    // A set drops repeats: two labels that both read "35" count as one text.
    static std::set<std::string> FloatingTexts() {
        std::set<std::string> texts;
        for (const Label* label : FloatingLabels()) texts.insert(label->Text());
        return texts;
    }
};

TEST_F(ReactionTest, EachPairReactsInEitherOrderAndUsesTheElementUp) {
    // For a hit of 35. The struck enemy is the last of three that stand together.
    const struct {
        Element one, other;
        std::string name;
        // Health lost by the struck enemy and its two neighbours. 35 * 1.5 = 52.5 is expected as
        // 52 and 35 / 2 = 17.5 as 18, so a half goes to the even number; 35 / 4 = 8.75 gives the
        // 9.
        int struck, first = 0, second = 0;
        int healed = 0, shield = 0;
        bool isFrozen = false;
        float pace = 1;
    } cases[] = {
        {Fire, Water, "Evaporate", 52},
        {Fire, Ice, "Melt", 52},
        {Fire, Thunder, "Overload", 52},
        {Fire, Grass, "Combustion", 70},
        {.one = Water, .other = Ice, .name = "Freeze", .struck = 35, .isFrozen = true},
        {.one = Water, .other = Thunder, .name = "Shock", .struck = 35, .pace = 0.8f},
        {.one = Water, .other = Grass, .name = "Heal", .struck = 35, .healed = 7},
        {.one = Ice, .other = Grass, .name = "Shield", .struck = 35, .shield = 7},
        {Ice, Thunder, "Superconduct", 35, 18, 9},
        {Thunder, Grass, "Thunder Blast", 35, 35, 35},
    };
    StartQuietRun();
    SoldierCharacter& soldier = PlaceSoldier({-2.15f, 0}, 50);
    EnemyCharacter& far = PlaceEnemy(kOnTheRoad + Vec2{0, 4.5f}, kHealth);
    EnemyCharacter& first = PlaceEnemy(kOnTheRoad + Vec2{0, 1.5f}, kHealth);
    EnemyCharacter& second = PlaceEnemy(kOnTheRoad - Vec2{0, 1.5f}, kHealth);
    EnemyCharacter& enemy = PlaceEnemy(kOnTheRoad, kHealth);
    for (const auto& c : cases) {
        // Runs the pair both ways round, as the outcome must not depend on which element was there
        // first.
        for (const auto& [kept, hit] : {std::pair(c.one, c.other), std::pair(c.other, c.one)}) {
            SCOPED_TRACE(c.name + " on " + EnumName(kept));
            enemy.AddElement({kept, 1, soldier});
            EXPECT_TRUE(HasBadge(enemy));
            // The hit that left the element took 1 health, and earlier cases took more. Resetting
            // all three here makes the losses below those of the second hit alone.
            enemy.NowHealth = first.NowHealth = second.NowHealth = kHealth;
            // Low enough to leave room for the 7 that Heal gives back.
            soldier.NowHealth = 10;
            soldier.shieldValue = 0;

            enemy.AddElement({hit, 35, soldier});
            EXPECT_EQ(std::tuple(Lost(enemy), Lost(first), Lost(second), Lost(far)),
                      std::tuple(c.struck, c.first, c.second, 0));
            EXPECT_EQ(std::pair(soldier.NowHealth - 10, soldier.shieldValue), std::pair(c.healed, c.shield));
            // The "1" is still floating from the first hit. The second shows its own 35 even where
            // the reaction takes 52 or 70, and what the neighbours lose, such as 18 and 9, gets no
            // number.
            EXPECT_EQ(FloatingTexts(), (std::set<std::string>{"1", "35", c.name}));
            EXPECT_FALSE(HasBadge(enemy));
            // The freeze and the slower pace must still hold after 0.4 s and be over after 0.6 s.
            Wait(0.4);
            EXPECT_EQ(enemy.GetNode().At("Ice").IsActive(), c.isFrozen);
            EXPECT_FLOAT_EQ(enemy.slowDownValue, c.pace);
            Wait(0.2);
            EXPECT_FALSE(enemy.GetNode().At("Ice").IsActive());
            EXPECT_FLOAT_EQ(enemy.slowDownValue, 1);
            // Lets the texts go, since the next comparison is exact and would trip over this
            // reaction's name.
            Wait(1);
        }
    }
}

TEST_F(ReactionTest, TheSameElementOrNoneIsAPlainHitThatLeavesTheKeptOne) {
    StartQuietRun();
    EnemyCharacter& enemy = PlaceEnemy(kOnTheRoad, kHealth);
    enemy.AddElement({Fire, 40, nullptr});
    enemy.AddElement({Fire, 30, nullptr});
    enemy.AddElement({Normal, 15, nullptr});
    // 40 + 30 + 15 with no bonus, as neither the second Fire nor Normal reacts.
    EXPECT_EQ(Lost(enemy), 85);
    enemy.AddElement({Water, 20, nullptr});
    // Fire has outlasted the Normal hit, so Water evaporates: 20 * 1.5 = 30 on top of 85.
    EXPECT_EQ(Lost(enemy), 115);
}

TEST_F(ReactionTest, NumbersOfBunchedEnemiesAndWordsThatPopUpTogetherStayReadable) {
    StartQuietRun();
    // Three enemies on one spot show their numbers at one spot at once; hits pop up more around them.
    std::vector<EnemyCharacter*> bunch;
    for (int i = 0; i < 3; ++i) bunch.push_back(&PlaceEnemy(kOnTheRoad, kHealth));
    for (EnemyCharacter* enemy : bunch) {
        enemy->AddElement({Fire, 40, nullptr});
        // Ice on Fire melts, so every enemy of the bunch brings up two numbers and a word.
        enemy->AddElement({Ice, 30, nullptr});
    }
    // Measures the drawn ink and not the layout box, taken through the node's transform into
    // screen space, so that labels of different parents can be compared.
    const auto seen = [](const Label& label) {
        const Node& node = label.GetNode();
        return (View::StateOf(node).toScreen * node.Transform()).Bounds(label.InkRect());
    };
    for (int frame = 0; frame < 90; ++frame) {
        Frames();
        const std::vector<Label*> floating = FloatingLabels();
        std::vector<const Label*> labels(floating.begin(), floating.end());
        // The health numbers over the enemies must keep clear of the floating texts too.
        for (const EnemyCharacter* enemy : bunch) labels.push_back(&enemy->GetNode().At<Label>("Canvas/HP"));
        std::erase_if(labels, [](const Label* label) {
            return label->Text().empty() || View::StateOf(label->GetNode()).isHidden;
        });
        // With fewer than two labels the loops below would compare nothing and pass.
        ASSERT_GE(labels.size(), 2);
        for (size_t i = 0; i < labels.size(); ++i) {
            for (size_t j = i + 1; j < labels.size(); ++j) {
                ASSERT_FALSE(seen(*labels[i]).Overlaps(seen(*labels[j])))
                    << labels[i]->Text() << " and " << labels[j]->Text() << " in frame " << frame;
            }
        }
    }
}

TEST_F(ReactionTest, ALongNameStaysOnTheScreen) {
    StartQuietRun();
    for (const float x : {-2.15f, 11.15f}) {
        EnemyCharacter& enemy = PlaceEnemy({x, 8}, kHealth);
        // Thunder and Ice take turns, so every second hit sets off a Superconduct, five in all on
        // each enemy.
        for (int i = 0; i < 10; ++i) enemy.AddElement({i % 2 ? Ice : Thunder, 1, nullptr});
    }
    Wait(0.5);
    for (const Label* label : FloatingLabels()) {
        for (const float side : {-0.5f, 0.5f}) {
            // The text is centred on its node, so half its preferred width to either side gives
            // its ends. Screen positions count from the middle, hence the limit of half the
            // screen's width.
            const Vec2 end = label->GetNode().ToWorld({side * label->PreferredSize().x, 0});
            EXPECT_LE(std::abs(Camera::WorldToScreen(end).x), Screen::Size().x / 2) << label->Text();
        }
    }
}

}  // namespace
