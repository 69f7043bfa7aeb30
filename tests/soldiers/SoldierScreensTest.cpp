/*
 * Plays through the soldier screen by script and checks the texts, buttons and cards it shows,
 * along with the saved teams and collection. Each test calls Begin, which launches the game, so
 * save entries that must be there from the start are written before it. After that the tests mix
 * taps through Press with direct calls on the manager singletons, which lets them change fragments
 * or coins behind an open or hidden panel. Some relaunch to prove that a choice reached the save.
 */
#include "economy/AssetManager.h"
#include "engine/render/View.h"
#include "engine/widgets/Label.h"
#include "soldiers/SoldierManager.h"
#include "soldiers/cards/SoldierCard.h"
#include "soldiers/cards/SoldierMainModel.h"
#include "support/GameTest.h"
#include "ui/kit/Dialog.h"

namespace {

using namespace Soldier;
using enum SoldierType;

class SoldierScreensTest : public GameTest {
protected:
    // The guide flag and the coins go into the save before the launch, so the game starts with
    // them; the test's folder is new and has neither.
    void Begin(int coins = 0) {
        Do(fmt::format("set int CompletedGuide 1\nset int AssetCoin {}\nlaunch\nwait 1", coins));
    }
    // Takes a path below SoldierManager and gives the screen 0.8 s to settle, so that the next tap
    // or check doesn't meet a running animation.
    void Press(const std::string& field) {
        Tap("SoldierManager." + field);
        Wait(0.8);
    }
    void OpenTab() { Do("tap /Main/Home/TabBar/Soldier\nwait 0.3"); }
    // The quick buttons belong to an expanded card, so the card is tapped first.
    void Use(const std::string& soldier) {
        Press("foundSoldierList/" + soldier);
        Press("useBtn");
    }
    bool IsDetailOpen() { return At<Ui::Dialog>("SoldierManager.soldierDetail").IsOpen(); }
    // Fetched anew at each use, because tests relaunch the game in between.
    static SoldierManager& Manager() { return *SoldierManager::Instance(); }
    static int Coins() { return Asset::AssetManager::Instance()->Coin(); }
};

// 199 coins are one short of the price: 199 + 701 = 900, and one unlock leaves 700, so it costs
// 200.
TEST_F(SoldierScreensTest, UnlockingTakesFragmentsAndCoinsAndMovesTheCard) {
    Begin(199);
    OpenTab();
    EXPECT_FALSE(Shown("SoldierManager.upgradeTip"));
    Manager().AddSoldierFragment(Mia, 4);
    // The tip follows the fragments alone: it shows here although the coins don't suffice, and is
    // gone at the end with 700 coins but too few fragments.
    EXPECT_TRUE(Shown("SoldierManager.upgradeTip"));

    Press("notFoundSoldierList/#0");
    EXPECT_EQ(Text("SoldierManager.nameText"), "Mia");
    EXPECT_EQ(Text("SoldierManager.tipText"), "Not enough coins");
    EXPECT_FALSE(Shown("SoldierManager.joinBtn"));
    // This press must be refused, so the count stays at 4 of the 3 needed.
    Press("upgradeBtn");
    EXPECT_EQ(Text("SoldierManager.fragmentText"), "4/3");

    // The coins arrive while the detail is open, which has to drop its message without being
    // reopened.
    Asset::AssetManager::Instance()->HandleCoin(701, true, Asset::AssetState::Add);
    EXPECT_FALSE(Shown("SoldierManager.tipText"));
    Press("upgradeBtn");
    // The first press unlocks and uses 3 of the 4 fragments; the second must change nothing, as 1
    // of 6 is too few for the next level.
    Press("upgradeBtn");
    EXPECT_EQ(Coins(), 700);
    EXPECT_EQ(Text("SoldierManager.fragmentText"), "1/6");
    EXPECT_EQ(Text("SoldierManager.tipText"), "Not enough fragments");
    EXPECT_EQ(Text("SoldierManager.cardFoundProgress"), "Found 6/100");
    EXPECT_FALSE(Shown("SoldierManager.upgradeTip"));
    // Five soldiers are found at the start, so the sixth takes index 5 at the end of the found
    // list.
    EXPECT_EQ(At("SoldierManager.foundSoldierList/#5").name, "Mia");
    EXPECT_FALSE(Shown("SoldierManager.foundSoldierList/Mia/~Lock"));

    Press("joinBtn");
    EXPECT_FALSE(IsDetailOpen());
    Relaunch();
    EXPECT_EQ(Manager().GetSoldierUpgradeData(Mia).level, 1);
    EXPECT_EQ(Manager().TeamArray(), (std::vector{Rita, Mia}));
}

TEST_F(SoldierScreensTest, APresetHoldsOneToFourSoldiersAndGoesIntoTheNextRun) {
    Begin();
    OpenTab();
    Press("soldierTeamTabs/#1");
    Press("foundSoldierList/Rita");
    // Rita is alone in this preset, so the removal is refused and she stays first.
    Press("removeBtn");
    for (const char* soldier : {"Carinen", "Gosier", "Vesta", "Reinosa"}) Use(soldier);
    // With Rita still in, only three of the four fit: 0 is Rita, 65 Carinen, 21 Gosier and 40
    // Vesta, and Reinosa is turned away as a fifth.
    EXPECT_EQ(Get("ZumbloTeamArray1"), R"({"target":[0,65,21,40]})");
    EXPECT_FALSE(Shown("SoldierManager.fastDetail"));

    // Now that others are in the team, Rita may leave, which brings this preset down to three.
    Press("soldierTeamList/#0");
    Press("quitBtn");
    Press("soldierTeamTabs/#0");
    EXPECT_TRUE(Shown("SoldierManager.foundSoldierList/Rita/~Member"));
    EXPECT_FALSE(Shown("SoldierManager.foundSoldierList/Vesta/~Member"));
    EXPECT_TRUE(Shown("SoldierManager.soldierTeamList/#1/Vacancy"));
    EXPECT_EQ(At("SoldierManager.soldierTeamList/#1/~HeadBg").ChildCount(), 0);

    // The preset selected last must survive the relaunch and supply the battle list.
    Press("soldierTeamTabs/#1");
    Relaunch();
    Manager().UpdateBattleList();
    ASSERT_EQ(Manager().battleList.size(), 3u);
    EXPECT_EQ(Manager().battleList[0].first, Carinen);
    EXPECT_TRUE(Manager().battleList[0].second);
}

TEST_F(SoldierScreensTest, TeamButtonsLookDimExactlyWhileTheyWouldEmptyOrOverfillTheTeamAndThenSayWhy) {
    // Written before Begin launches the game, so that preset 1 starts out full.
    Do(R"(set text ZumbloTeamArray1 {"target":[0,65,21,40]})");
    Begin();
    OpenTab();
    struct Case {
        const char *preset, *refused, *quick, *detail, *says, *live, *liveQuick;
    };
    // Rita alone can't leave her preset, and nobody joins the full one.
    for (const auto& [preset, refused, quick, detail, says, live, liveQuick] :
         {Case{"0", "Rita", "removeBtn", "quitBtn", "Your team needs at least one soldier", "Vesta",
               "useBtn"},
          Case{"1", "Reinosa", "useBtn", "joinBtn", "Your team is full", "Rita", "removeBtn"}}) {
        SCOPED_TRACE(preset);
        Press(fmt::format("soldierTeamTabs/#{}", preset));
        // The button that may act is checked first, which shows that dimming isn't simply
        // constant.
        Press(fmt::format("foundSoldierList/{}", live));
        EXPECT_FALSE(LooksDimmed(fmt::format("SoldierManager.{}", liveQuick)));

        Press(fmt::format("foundSoldierList/{}", refused));
        EXPECT_TRUE(LooksDimmed(fmt::format("SoldierManager.{}", quick)));
        Press(quick);
        EXPECT_EQ(Text("MenuManager.AssetAnimParent/ProhibitTip"), says);
        // A refused press folds the quick buttons away too, so the card is tapped again to reach
        // the info button.
        Press(fmt::format("foundSoldierList/{}", refused));
        Press("infoBtn");
        EXPECT_TRUE(LooksDimmed(fmt::format("SoldierManager.{}", detail)));
        Press(detail);
        // An accepted join closes the detail, but a refusal leaves it open, so it has to be closed
        // before the next round.
        EXPECT_TRUE(IsDetailOpen());
        Manager().CloseSoldierDetail();
        Wait(0.8);
    }
    // Preset 1 is still selected, and the refused join left its four soldiers as they were.
    EXPECT_EQ(Manager().TeamArray(), (std::vector{Rita, Carinen, Gosier, Vesta}));
}

TEST_F(SoldierScreensTest, HiddenSlotsAndCardsFollowTheCollection) {
    Begin();
    // The fragments change before the tab is opened, so the slot has to catch up when it appears.
    Manager().AddSoldierFragment(Rita, 2);
    OpenTab();
    EXPECT_EQ(Text("SoldierManager.soldierTeamList/#0/~Fragments/Text"), "2/6");

    Press("listTab/Fire");
    EXPECT_EQ(Text("SoldierManager.cardFoundProgress"), "Found 1/20");
    // The Fire list holds one found card, so at least one of Rita and Vesta is hidden during this
    // change; both must read right once all cards are back.
    Manager().AddSoldierFragment(Rita, 1);
    Press("listTab/All");
    EXPECT_EQ(Text("SoldierManager.foundSoldierList/Rita/~Fragments/Text"), "3/6");
    EXPECT_EQ(Text("SoldierManager.foundSoldierList/Vesta/~Fragments/Text"), "0/6");
}

TEST_F(SoldierScreensTest, AnExpandedCardShowsItsButtonsUntilTheListIsScrolled) {
    Begin();
    OpenTab();
    // Index 4 is the last of the five cards found at the start, where the buttons could most
    // easily run past the list's edge.
    Press("foundSoldierList/#4");
    EXPECT_TRUE(Shown("SoldierManager.useBtn"));
    EXPECT_GT(At("SoldierManager.useBtn").WorldRect().min.y,
              At("SoldierManager.scrollbar").WorldRect().min.y);
    Do("drag SoldierManager.scrollbar 0 400 0.5\nwait 0.3");
    EXPECT_FALSE(Shown("SoldierManager.fastDetail"));

    // The catalogue has 100 soldiers, so an upper bound of 20 proves that cards out of view are
    // left out of the walk.
    int cardsDrawn = 0;
    Engine::View::Walk(
        [&](Engine::Node& node, const auto&) { cardsDrawn += node.Get<SoldierCard>() != nullptr; });
    EXPECT_GT(cardsDrawn, 4);
    EXPECT_LE(cardsDrawn, 20);
}

TEST_F(SoldierScreensTest, APreviewChangesNothingAndEverySkillTipIsFilledIn) {
    Begin(99999);
    for (const SoldierBaseInfo& soldier : Manager().Catalogue().soldierList) {
        if (soldier.soldierSkills.empty()) continue;
        Manager().OpenSoldierPreview(soldier.type);
        Wait(0.3);
        for (std::size_t i = 0; i < soldier.soldierSkills.size(); ++i) {
            Tap(fmt::format("SoldierManager.skillList/#{}", i));
            const auto& tip = At<Engine::Label>("SoldierManager.skillDesText");
            // A brace left in the text would be a placeholder that no value replaced.
            EXPECT_EQ(tip.Text().find('{'), std::string::npos) << tip.Text();
            EXPECT_TRUE(tip.Problems().empty()) << tip.Text();
        }
        Manager().CloseSoldierDetail();
    }
    Asset::AssetManager::Instance()->CheckAssetDetail({AssetType::SoldierFragment, Rita, 5});
    // Rita's preview is already open, so this second request must be ignored, as the name below
    // confirms.
    Manager().OpenSoldierPreview(Ale);
    Wait(1);
    Press("upgradeBtn");
    EXPECT_EQ(Text("SoldierManager.nameText"), "Rita");
    EXPECT_EQ(Text("SoldierManager.levelText"), "Lv.30");
    EXPECT_FALSE(Shown("SoldierManager.bottomBtn"));
    // "null" means that the entry is absent: neither the previews nor the upgrade press saved
    // anything.
    EXPECT_EQ(Get("SoldierData"), "null");
    EXPECT_EQ(Coins(), 99999);
}

TEST_F(SoldierScreensTest, TwoOfAnElementResonateAndLeadTheList) {
    // Two of these three share the Grass element, which is enough to activate it and put it first.
    Do(R"(set text ZumbloTeamArray0 {"target":[40,41,65]})");
    Begin();
    OpenTab();
    Do("tap @SoldierManager.OpenResonanceDetail\nwait 1");
    EXPECT_EQ(At("SoldierManager.resonanceList/#0").name, "Grass");
    EXPECT_EQ(Text("SoldierManager.resonanceList/Grass/State"), "Active");
    EXPECT_EQ(Text("SoldierManager.resonanceList/Fire/State"), "Inactive");
    // While the resonance list is up, asking for a preview must leave the soldier detail closed.
    Manager().OpenSoldierPreview(Rita);
    EXPECT_FALSE(IsDetailOpen());
}

TEST_F(SoldierScreensTest, ACardFliesInAndAPanelKeepsOneModel) {
    Begin();
    OpenTab();
    At<SoldierCard>("SoldierManager.foundSoldierList/Vesta").PlayAnim({});
    // At 0.2 s the temporary card stands in for the real one; by 0.5 s they have changed back.
    Wait(0.2);
    EXPECT_TRUE(Shown("SoldierManager.tempSoldierCard"));
    EXPECT_FALSE(Shown("SoldierManager.foundSoldierList/Vesta"));
    Wait(0.3);
    EXPECT_FALSE(Shown("SoldierManager.tempSoldierCard"));
    EXPECT_TRUE(Shown("SoldierManager.foundSoldierList/Vesta/~Head"));

    Engine::Node& panel = At("SoldierManager").AddChild("Panel");
    auto& model = panel.Add<SoldierMainModel>();
    // Going from Rita to Ale must replace the model, not add a second, and Normal must leave none.
    for (const auto& [type, models] : {std::pair{Rita, 1}, {Ale, 1}, {Normal, 0}}) {
        model.UpdateInfo(type);
        Frames();
        EXPECT_EQ(panel.ChildCount(), models);
    }
}

}  // namespace
