/*
 * Plays the draw page from the press that buys boxes to the popup that closes the draw. A press
 * rolls all rewards at once and saves them as a list of what is owed; the reveal then grants them
 * card by card, and a relaunch grants whatever is left. The helpers follow that path: Owed reads
 * the saved list, Held the fragments already granted, and Plus adds the two up. Waits are tied to
 * the length of the opening and of a card, so changed animations need new constants.
 */
#include "core/save/SavedRecord.h"
#include "economy/AssetManager.h"
#include "engine/base/Enum.h"
#include "engine/render/SpriteRenderer.h"
#include "puzzle/board/Block.h"
#include "puzzle/units/SoldierCharacter.h"
#include "soldiers/SoldierManager.h"
#include "soldiers/draw/DrawReward.h"
#include "support/GameTest.h"

namespace {

using Asset::RewardInfo;
using Soldier::SoldierManager;
using Store::Draw::DrawReward;
using Fragments = std::map<SoldierType, int>;

// From the press that buys to the first card, and the longest that a card takes.
constexpr double kOpeningTime = 2.4;
constexpr double kCardTime = 2.9;

class DrawTest : public GameTest {
protected:
    DrawTest() { Do("set int CompletedGuide 1"); }

    void OpenTab(const std::string& box) {
        Do("tap /Main/Home/TabBar/Draw\nwait 0.5");
        Press(box + "BoxTab");
    }
    void Begin(const std::string& box) {
        Do("launch\nwait 0.2");
        OpenTab(box);
    }
    void Press(const std::string& field) { Tap("DrawReward." + field); }
    void SkipReveal() {
        // Waits past the opening, so that the first card is up before the rest is skipped. The
        // popup that follows has to be closed too, or it would cover the page for the next press.
        Wait(kOpeningTime + 1.3);
        Do("tap @DrawReward.SkipDrawAnim\nwait 3\ntap @GetAssetAnim.CloseAnim\nwait 0.5");
    }
    void NextCard() {
        Wait(kCardTime);
        Press("resultReceiveBtn");
    }

    static const Engine::Sprite* HeadOf(const Engine::Node& model) {
        return model.At<Engine::SpriteRenderer>("~head").sprite;
    }
    // A missing list reads as empty, which is the state when nothing is owed.
    static std::vector<RewardInfo> Owed() {
        return GameData::LoadList<RewardInfo>("DrawRewardList").value_or(std::vector<RewardInfo>{});
    }
    static Fragments Plus(Fragments sum, const std::vector<RewardInfo>& rewards) {
        for (const RewardInfo& reward : rewards) sum[reward.soldierType] += reward.rewardNum;
        return sum;
    }
    static Fragments Held() {
        Fragments held;
        for (const auto& soldier : Soldier::SoldierData::Current().soldierList) {
            // Soldiers without fragments are left out. Otherwise their zeros would make the map
            // differ from one built by Plus.
            if (const int count = Entry(soldier.type).fragmentCount) held[soldier.type] = count;
        }
        return held;
    }
    static const Soldier::SoldierUpgradeInfo& Entry(SoldierType type) {
        return SoldierManager::Instance()->GetSoldierUpgradeData(type);
    }
};

TEST_F(DrawTest, OwnedBoxesPayFirstAndOnlyForAWholeBatch) {
    // The first batch uses ten of the twelve boxes. The two left do not make a batch, so the
    // second is paid wholly in diamonds: 599 - 540 = 59, and both boxes stay.
    Do("set int NormalBoxCount 12\nset int AssetDiamond 599");
    Begin("normal");
    EXPECT_EQ(Text("DrawReward.normalBoxContent/BuyBtnTen/Cost"), "12/10");
    EXPECT_FALSE(Shown("DrawReward.normalBoxContent/BuyBtnTen/Off"));
    Press("normalBoxContent/BuyBtnTen");
    // While a draw is running, the tab bar must not let the player leave.
    EXPECT_NE(ErrorOf("tap /Main/Home/TabBar/Main"), "");
    SkipReveal();
    EXPECT_EQ(Text("DrawReward.normalBoxContent/BuyBtnOne/Cost"), "2/1");
    EXPECT_EQ(Text("DrawReward.normalBoxContent/BuyBtnTen/Cost"), "540");
    EXPECT_TRUE(Shown("DrawReward.normalBoxContent/BuyBtnTen/Off"));

    Press("normalBoxContent/BuyBtnTen");
    EXPECT_EQ(Owed().size(), 10u);
    SkipReveal();
    EXPECT_EQ(Get("NormalBoxCount"), "2");
    EXPECT_EQ(Get("AssetDiamond"), "59");

    Press("advancedBoxTab");
    Press("advancedBoxContent/BuyBtnOne");
    EXPECT_TRUE(Shown("DrawReward.drawInfoPage"));
    EXPECT_EQ(Get("AssetDiamond"), "59");
    // The refused draw rolled nothing, so the counter was never written.
    EXPECT_EQ(Get("AdvancedBoxDrawCount"), "null");
}

TEST_F(DrawTest, RewardsFillTheStockAndFullHundredsOfFragmentsBecomeBoxes) {
    Begin("advanced");
    const auto grant = [](AssetType type, int count) {
        Asset::AssetManager::Instance()->ReceiveCommodityInfo(RewardInfo::Of(type, count));
    };
    grant(AssetType::NormalBox, 3);
    grant(AssetType::NormalBoxFragment, 7);
    grant(AssetType::AdvancedBox, 1);
    grant(AssetType::AdvancedBoxFragment, 99);
    EXPECT_EQ(Text("DrawReward.normalBoxText"), "3");
    EXPECT_EQ(Get("NormalBoxFragmentCount"), "7");
    Press("advancedBoxFragmentItem/SynthesisBtn");
    // With 99 fragments the press changes nothing.
    EXPECT_EQ(Text("DrawReward.advancedBoxFragmentItem/Text"), "99/100");

    // 99 + 151 = 250 fragments make two boxes and leave 50, and with the one already owned that is
    // three.
    grant(AssetType::AdvancedBoxFragment, 151);
    Press("advancedBoxFragmentItem/SynthesisBtn");
    EXPECT_EQ(Get("AdvancedBoxFragmentCount"), "50");
    EXPECT_EQ(Get("AdvancedBoxCount"), "3");
    // The save changes at once, while the label waits for the animation and still shows the old
    // number.
    EXPECT_EQ(Text("DrawReward.advancedBoxText"), "1");
    Wait(1.3);
    EXPECT_EQ(Text("DrawReward.advancedBoxText"), "3");
}

TEST_F(DrawTest, CombineLooksLiveFromAHundredFragmentsAndBelowThatSaysWhatIsMissing) {
    Do("set int AdvancedBoxFragmentCount 30");
    Begin("advanced");
    const std::string combine = "DrawReward.advancedBoxFragmentItem/SynthesisBtn";
    const std::string toast = "MenuManager.AssetAnimParent/ProhibitTip";
    EXPECT_TRUE(LooksDimmed(combine));
    EXPECT_FALSE(Shown(toast));
    // The button looks dimmed but still takes the tap, so that it can say what is missing.
    Tap(combine);
    EXPECT_TRUE(Shown(toast));
    EXPECT_EQ(Text(toast), "Not enough box fragments");

    // 30 + 70 reaches exactly 100, the least that can be combined.
    Asset::AssetManager::Instance()->ReceiveCommodityInfo(RewardInfo::Of(AssetType::AdvancedBoxFragment, 70));
    EXPECT_FALSE(LooksDimmed(combine));
    Tap(combine);
    EXPECT_EQ(Get("AdvancedBoxCount"), "1");
    EXPECT_TRUE(LooksDimmed(combine)) << "with no fragments left";
}

TEST_F(DrawTest, TheBonusBoxReturnsAtTheFirstLaunchOfAnotherDay) {
    Do("launch\nwait 0.2");
    EXPECT_TRUE(Shown("/Main/Home/TabBar/Draw/Tip"));
    Do("tap /Main/Home/TabBar/Draw\nwait 0.5");
    Press("adBoxContent/BuyBtn");
    EXPECT_EQ(Owed().size(), 1u);
    SkipReveal();
    EXPECT_TRUE(Shown("DrawReward.adBoxContent/Done"));

    Relaunch();
    // The day changes while the game is running, which must not renew the box: no tip shows, and
    // the tab opens on the normal box. Only the relaunch below brings it back.
    Do("clock 86400\nwait 0.2\ntap /Main/Home/TabBar/Draw");
    EXPECT_FALSE(Shown("/Main/Home/TabBar/Draw/Tip"));
    EXPECT_EQ(Text("DrawReward.title"), "Normal Box");
    Relaunch();
    EXPECT_TRUE(Shown("/Main/Home/TabBar/Draw/Tip"));
}

TEST_F(DrawTest, ACardCountsUpFromWhatWasHeldAndTakesNoPressUntilItHasFinished) {
    // A counter of 1 makes the first box a certain Ssr. It uses one of the eleven boxes and leaves
    // ten for the batch further down.
    Do("set int AdvancedBoxCount 11\nset int AdvancedBoxDrawCount 1");
    Begin("advanced");
    EXPECT_EQ(Text("DrawReward.advancedBoxContent/Tip"), "Boxes until a guaranteed SSR: 1");
    Press("advancedBoxContent/BuyBtnOne");
    // Read straight after the press, before the reveal takes it off the list.
    const RewardInfo reward = Owed().at(0);
    EXPECT_TRUE(Shown("DrawReward.effectParent/DrawEffect_Ssr"));
    Wait(kOpeningTime + 0.8);
    // The fragments are granted as the card appears, while its number still starts from the old 0.
    EXPECT_EQ(Held(), Plus({}, {reward}));
    EXPECT_EQ(Text("DrawResult.fragmentNum"), "0/3");
    EXPECT_TRUE(Shown("DrawResult.newIcon"));
    EXPECT_FALSE(Shown("DrawResult.upgradeTip"));
    // The result is ignored on purpose: the press may be refused or have no effect. What counts is
    // that the card is still there to finish below.
    ErrorOf("tap DrawReward.resultReceiveBtn");
    Wait(kCardTime);
    EXPECT_EQ(Text("DrawResult.fragmentNum"), fmt::format("{}/3", reward.rewardNum));
    EXPECT_TRUE(Shown("DrawResult.upgradeTip"));
    Do("tap DrawReward.resultReceiveBtn\nwait 2\ntap @GetAssetAnim.CloseAnim\nwait 0.5");
    EXPECT_EQ(Text("DrawReward.advancedBoxContent/Tip"), "Boxes until a guaranteed SSR: 20");

    // The skip that the last draw offered is not on offer while this one's page fades in.
    Press("advancedBoxContent/BuyBtnTen");
    Wait(2.1);
    ErrorOf("tap DrawReward.resultSkipBtn");
    Wait(1);
    EXPECT_TRUE(Shown("DrawReward.resultPage"));
    // Only the first card's reward has left the list. A skip that took effect would not have left
    // nine waiting.
    EXPECT_EQ(Owed().size(), 9u);
}

TEST_F(DrawTest, EveryRewardIsGrantedOnceWhereverTheGameIsKilled) {
    // Ends with the given card on view: reveal(4) moves on three times. With 11 the tenth card is
    // received as well, which starts the closing.
    const auto reveal = [&](int cards) {
        Wait(kOpeningTime);
        while (--cards > 0) NextCard();
    };
    const auto skip = [&](double secondsAfter) {
        reveal(3);
        Press("resultSkipBtn");
        Wait(secondsAfter);
    };
    const std::pair<const char*, std::function<void()>> stages[]{
        {"rolled", [] {}},
        {"page fading in", [&] { Wait(2.1); }},
        {"first card", [&] { reveal(1); }},
        {"fourth card", [&] { reveal(4); }},
        {"last card", [&] { reveal(10); }},
        {"closing after the last card", [&] { reveal(11); }},
        {"closing after a skip", [&] { skip(0.1); }},
        {"reward popup", [&] { skip(1); }},
        {"closed before the first card",
         [&] {
             // Called directly, because no card with a skip button is up at this point.
             DrawReward::Instance()->SkipDrawAnim();
             Wait(3);
         }},
        {"before the recovery", [&] {
             // Stops the game a second time, half a second after a relaunch, when the rewards left
             // over are not yet granted.
             reveal(2);
             Relaunch();
             Wait(0.5);
         }}};

    Do("set int NormalBoxCount 500\nlaunch\nwait 0.2");
    Fragments rolled;
    for (const auto& [stage, playTo] : stages) {
        SCOPED_TRACE(stage);
        OpenTab("normal");
        Press("normalBoxContent/BuyBtnTen");
        // Added up before playTo grants any of it, so the total is independent of how far the draw
        // gets.
        rolled = Plus(rolled, Owed());
        playTo();
        Relaunch();
        // Right after the relaunch each reward is either held or owed. One in both places would
        // count twice, and one in neither would be missing.
        EXPECT_EQ(Plus(Held(), Owed()), rolled);
        Wait(1.1);
        // By now the rest has been granted and the list removed, so the next stage starts with
        // nothing owed.
        EXPECT_EQ(Held(), rolled);
        EXPECT_EQ(Get("DrawRewardList"), "null");
    }
}

TEST_F(DrawTest, AnInterruptedDrawIsGrantedBeforeANewOneIsRolled) {
    Do(R"(set text DrawRewardList {"target":[{"assetType":10,"soldierType":65,"rewardNum":7,"iconIndex":0}]})");
    Launch();
    // Called right after the launch, before the leftover reward has been granted by itself. The
    // new roll saves its own list under the same key, so the seven old fragments have to be paid
    // out first.
    DrawReward::Instance()->OpenDrawRewardContent(AssetType::NormalBox, 10);
    Wait(1.5);
    EXPECT_EQ(Held(), (Fragments{{SoldierType::Carinen, 7}}));
    EXPECT_EQ(Owed().size(), 10u);
}

TEST_F(DrawTest, TheOddsAreThoseOfTheBoxInViewAndLeadToThePreview) {
    Begin("advanced");
    Do("tap @DrawReward.OpenBoxTip\nwait 1");
    EXPECT_EQ(Text("DrawReward.boxTipList/#0/Chance"), "1.1%");
    Do("tap DrawReward.boxTipList/#99\nwait 1");
    EXPECT_TRUE(Shown("SoldierManager.soldierDetail"));
    Do("tap @SoldierManager.CloseSoldierDetail\nwait 0.5\ntap @DrawReward.CloseBoxTip\nwait 0.5");

    Do("tap DrawReward.adBoxTab\ntap @DrawReward.OpenBoxTip\nwait 1");
    // The other box has its own odds and a shorter list, which ends at row 84.
    EXPECT_EQ(Text("DrawReward.boxTipList/#84/Chance"), "1.2%");
    EXPECT_FALSE(Shown("DrawReward.boxTipList/#85"));
    // The list must open at its top again, although a far row of the previous box was tapped
    // before.
    EXPECT_NEAR(At("DrawReward.boxTipList").AnchoredPosition().y, 0, 1);
}

TEST_F(DrawTest, ADrawnSoldierIsUnlockedLevelledAndRidesThePiecesFromTheSecondPreset) {
    // The diamonds pay for exactly ten boxes, and the coins cover two level-ups at 200 + 700 =
    // 900.
    Do("set int AssetDiamond 540\nset int AssetCoin 1000\nset int PlotMap1_Start 1");
    Begin("normal");
    Press("normalBoxContent/BuyBtnTen");
    Wait(kOpeningTime);
    for (int card = 0; card < 10; ++card) NextCard();
    Do("wait 3\ntap @GetAssetAnim.CloseAnim\nwait 0.5");

    const Fragments held = Held();
    // Two levels take 3 + 6 = 9 fragments, so a soldier with fewer could not be raised twice.
    const auto drawn = std::ranges::find_if(
        held, [](const auto& pair) { return pair.second >= 9 && !Entry(pair.first).IsOwned(); });
    ASSERT_NE(drawn, held.end()) << "the seed must give one new soldier the fragments for two levels";
    const std::string name = Engine::EnumName(drawn->first);
    Do("tap /Main/Home/TabBar/Soldier\nwait 0.5");
    // The preset is chosen first, so that joining changes the second team. The two presses on
    // upgradeBtn unlock the soldier and raise it to level 2. Then the first member is selected and
    // removed, which leaves the new soldier alone in the team.
    for (const std::string& field :
         std::vector<std::string>{"soldierTeamTabs/#1", "notFoundSoldierList/" + name, "upgradeBtn",
                                  "upgradeBtn", "joinBtn", "soldierTeamList/#0", "quitBtn"})
        Do("tap SoldierManager." + field + "\nwait 1");
    EXPECT_EQ(Entry(drawn->first).level, 2);
    EXPECT_EQ(Get("ZumbloTeamArray1"), fmt::format(R"({{"target":[{}]}})", static_cast<int>(drawn->first)));

    Do("tap /Main/Home/TabBar/Main\nwait 0.5\ntap MainManager.startBtn\nautoplay 10 60");
    const Engine::Sprite* head = HeadOf(At("SoldierManager.soldierTeamList/#0"));
    int riders = 0;
    for (const auto* cell : At("/Main").GetAllInChildren<Zumblo::Block::Block>()) {
        if (!cell->IsActive() || !cell->SoldierCharacter) continue;
        ++riders;
        EXPECT_EQ(HeadOf(cell->SoldierCharacter->GetNode()), head);
    }
    // Without this the loop would also pass when no piece carried a rider.
    EXPECT_GT(riders, 0);
}

}  // namespace
