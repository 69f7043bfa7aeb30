/*
 * Tests the wallet through the running game: spending, granting, limits, the reward popup, the
 * detail bubble and the bar of counters. AssetManager holds the balances, while scripts given to
 * Do and Tap act as the player does. Balances, saved values and shown texts are checked
 * separately, because a grant is booked before its animation has caught up.
 */
#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "core/audio/Audio.h"
#include "economy/AssetManager.h"
#include "engine/base/Enum.h"
#include "engine/platform/Time.h"
#include "engine/render/View.h"
#include "engine/widgets/Image.h"
#include "soldiers/SoldierManager.h"
#include "soldiers/draw/DrawReward.h"
#include "support/GameTest.h"

namespace {

using namespace Asset;
using Audio::AudioType;
using testing::HasSubstr;

class AssetTest : public GameTest {
protected:
    // The balances are saved before the launch, so the game loads them as it would a player's.
    AssetTest() { Do("set int CompletedGuide 1\nset int AssetCoin 100\nset int AssetDiamond 100\nlaunch"); }

    static AssetManager& Assets() { return *AssetManager::Instance(); }
    // TakePlayed empties the list, so each call counts the sounds since the one before and drops
    // those of other types.
    static long Heard(AudioType type) { return std::ranges::count(Audio::TakePlayed(), type); }
};

TEST_F(AssetTest, ASpendRunsItsActionFirstAndARefusalChangesNothing) {
    // The second action takes the place of the usual refusal, so no Tip is heard. The three
    // refusals below have none and sound it once each.
    Assets().AssetConsumptionCoin(
        101, [] { FAIL(); }, [] {});
    EXPECT_EQ(Heard(AudioType::Tip), 0);
    Assets().AssetConsumptionCoin(101, [] { FAIL(); });
    Assets().AssetConsumptionDiamond(101, [] { FAIL(); });
    Assets().AssetConsumptionMoney("50.5", [] { FAIL(); });
    EXPECT_EQ(Heard(AudioType::Tip), 3);

    int seen = 0;
    Assets().AssetConsumptionCoin(100, [&] { seen = Assets().Coin(); });
    // The action still sees the full 100, since the coins are taken after it has run.
    EXPECT_EQ(seen, 100);
    EXPECT_EQ(Text("AssetManager.coinAsset/Text"), "0");

    // An upgrade pays the price that it had, not the one that it leaves.
    BigDecimal price = 20;
    // The action changes the price while the purchase is under way. From the 50 at the start 20 is
    // taken, not 45.
    Assets().AssetConsumptionMoney(price, [&] { price = 45; });
    // Checked after a relaunch, so the balances come from the save and not from memory.
    Relaunch();
    EXPECT_EQ(Assets().Coin(), 0);
    EXPECT_EQ(Assets().Money(), 30);
}

TEST_F(AssetTest, AButtonThatPaysLooksLiveExactlyWhileTheWalletCanPayAndOtherwiseSaysWhatIsMissing) {
    // Starts from zero diamonds, the state in which both buttons have to refuse.
    Assets().HandleDiamond(100, true, AssetState::Reduce);
    Wait(1);
    // Opening and closing are scripts that bring the button on screen and take it away again. The
    // price is in diamonds.
    struct Case {
        const char *opening, *button, *closing;
        int price;
    };
    for (const auto& [opening, button, closing, price] :
         {Case{"tap @EnergyManager.OpenBuyEnergyDetail", "EnergyManager.diamondBuyBtn",
               "tap @EnergyManager.CloseBuyEnergyDetail", 30},
          Case{"tap /Main/Home/TabBar/Draw\nwait 0.6\ntap DrawReward.advancedBoxTab",
               "DrawReward.advancedBoxContent/BuyBtnOne", "wait 0", 150}}) {
        SCOPED_TRACE(button);
        Do(std::string(opening) + "\nwait 1");
        EXPECT_TRUE(LooksDimmed(button));
        Tap(button);
        EXPECT_EQ(Text("MenuManager.AssetAnimParent/ProhibitTip"), "Not enough diamonds");
        EXPECT_EQ(Assets().Diamond(), 0);
        // Walks along the edge: exactly the price makes the button live, one diamond less dims it,
        // and taking the rest returns to zero for the next case.
        Assets().HandleDiamond(price);
        EXPECT_FALSE(LooksDimmed(button));
        Assets().HandleDiamond(1, true, AssetState::Reduce);
        EXPECT_TRUE(LooksDimmed(button));
        Assets().HandleDiamond(price - 1, true, AssetState::Reduce);
        Do(std::string(closing) + "\nwait 1");
    }
    // A box in stock opens without diamonds.
    Store::Draw::DrawReward::Instance()->HandleBoxCount(AssetType::AdvancedBox, 1, true);
    EXPECT_FALSE(LooksDimmed("DrawReward.advancedBoxContent/BuyBtnOne"));
}

TEST_F(AssetTest, AFailingActionStillCostsCoinsButNeverDiamonds) {
    const auto fail = [] { throw std::runtime_error("broken"); };
    // The coin spend catches the error, reports it as a problem and still takes the 10. The
    // diamond spend lets it through to the caller before anything is taken.
    Assets().AssetConsumptionCoin(10, fail);
    EXPECT_THAT(TakeProblems(), HasSubstr("broken"));
    EXPECT_THROW(Assets().AssetConsumptionDiamond(10, fail), std::runtime_error);
    EXPECT_EQ(Assets().Coin(), 90);
    EXPECT_EQ(Assets().Diamond(), 100);
}

TEST_F(AssetTest, BalancesStopAtTheLargestInteger) {
    // There are 100 already, so a plain addition would overflow. The amount given as text doesn't
    // fit an int either and ends at the same limit.
    Assets().HandleCoin(INT_MAX);
    Assets().AddAssetAnim({}, AssetType::Diamond, "99999999999");
    EXPECT_EQ(Assets().Coin(), INT_MAX);
    EXPECT_EQ(Assets().Diamond(), INT_MAX);
}

TEST_F(AssetTest, ASavedBalanceBelowZeroCountsAsNone) {
    // The values are set between quit and launch, so they reach the wallet by being loaded, which
    // is where they are raised to zero.
    Do(R"(quit
          set int AssetCoin -5
          set int AssetDiamond -5
          set int AssetAdCoupon -5
          set text AssetMoney -5.5
          launch)");
    EXPECT_EQ(Assets().Coin(), 0);
    EXPECT_EQ(Assets().Diamond(), 0);
    EXPECT_EQ(Assets().ADCoupon(), 0);
    EXPECT_EQ(Assets().Money(), 0);
}

TEST_F(AssetTest, ThePopupShowsAHoardWholeAndClosesAlsoWhileTimeStands) {
    Engine::Time::SetScale(0);
    // With game time at zero, the eight seconds for forty rewards pass in real time alone.
    Assets().GetRewardList(std::vector(40, RewardInfo::Of(AssetType::Coin, 5)));
    Wait(8);
    // The last of the forty cells must lie clear of the closing text, without overlapping it.
    EXPECT_GT(Engine::View::ScreenRect(At("GetAssetAnim.list/#39")).min.y,
              Engine::View::ScreenRect(At("GetAssetAnim.closeText")).max.y);
    Do("tap GetAssetAnim.closeBtn\nwait 0.5");
    EXPECT_FALSE(Shown("GetAssetAnim"));
}

TEST_F(AssetTest, ThePopupGrantsEachKindToItsOwnerAndReusesItsCells) {
    Assets().GetRewardList({RewardInfo::Of(AssetType::Coin, 5), RewardInfo::Fragments(SoldierType::Ale, 4),
                            RewardInfo::Of(AssetType::AdCoupon, 2), RewardInfo::Of(AssetType::Money, 7)});
    EXPECT_EQ(Assets().Coin(), 105);
    EXPECT_EQ(Soldier::SoldierManager::Instance()->GetSoldierUpgradeData(SoldierType::Ale).fragmentCount, 4);
    EXPECT_EQ(Text("AssetManager.adCouponText"), "2");
    // Money is still the 50 from the start: the popup shows the 7 but doesn't add them.
    EXPECT_EQ(Assets().Money(), 50);

    // A tap closes it only once every reward has been stamped in.
    Do("wait 0.5\ntap GetAssetAnim.closeBtn\nwait 1.5");
    EXPECT_TRUE(Shown("GetAssetAnim.list/#3"));
    EXPECT_EQ(Heard(AudioType::GiftGet), 4);

    // A reward that comes while it fades out brings it back.
    Do("tap GetAssetAnim.closeBtn\nwait 0.2");
    // Passing false shows the reward without granting it, which is why the diamonds stay at 100
    // further down.
    Assets().GetRewardList(RewardInfo::Of(AssetType::Diamond, 9), false);
    Wait(1.5);
    EXPECT_EQ(Text("GetAssetAnim.list/#0/Num"), "x9");
    // The cells of the first four rewards are used again: the first now shows the diamonds and the
    // others are hidden.
    EXPECT_FALSE(Shown("GetAssetAnim.list/#1"));
    EXPECT_EQ(Assets().Diamond(), 100);
    Do("tap GetAssetAnim.list/#0\nwait 0.4");
    EXPECT_EQ(Text("AssetManager.assetDetail/Content/Title"), "Diamonds");
    Do("tap AssetManager.assetDetail/Content\nwait 0.4\ntap GetAssetAnim.closeBtn\nwait 0.5");
    EXPECT_FALSE(Shown("GetAssetAnim"));
}

TEST_F(AssetTest, EveryKindHasAnIconAndTextsThatFitItsBubble) {
    std::set<const Engine::Sprite*> icons;
    for (const AssetType type : Engine::EnumValues<AssetType>()) {
        // An amount of 0 opens the bubble without a number, as checked below.
        Assets().OpenAssetDetail(RewardInfo::Of(type, 0));
        Wait(0.4);
        EXPECT_EQ(Do("layout"), "[]");
        EXPECT_FALSE(Shown("AssetManager.assetDetail/Content/Num"));
        // The insertion fails if an earlier kind already has this sprite, so no two kinds may
        // share an icon.
        EXPECT_TRUE(icons.insert(At<Engine::Image>("AssetManager.assetDetail/Content/Icon").sprite).second);
        Assets().CloseAssetDetail();
    }
    Wait(0.4);
    EXPECT_FALSE(Shown("AssetManager.assetDetail"));
}

TEST_F(AssetTest, AFlyInGrantsAtOnceAndTheCounterFollowsItsFirstIcon) {
    Assets().AddAssetAnim({}, AssetType::Coin, 1200);
    Wait(0.9);
    // The save has the coins before any icon arrives, so quitting during the flight loses nothing.
    // The counter still shows 100 and jumps to the full 1,300 with the first icon, between 0.9 and
    // 1.1 seconds.
    EXPECT_EQ(Get("AssetCoin"), "1300");
    EXPECT_EQ(Text("AssetManager.coinAsset/Text"), "100");
    Wait(0.2);
    EXPECT_EQ(Text("AssetManager.coinAsset/Text"), "1,300");
    Wait(1);
    EXPECT_EQ(Heard(AudioType::Money), 5);
    // After the flight the icons are switched off, so none is left showing above the wallet.
    EXPECT_FALSE(std::ranges::any_of(Assets().AssetAnimParent->Children(), &Engine::Node::IsActive));
}

TEST_F(AssetTest, TheDiamondsGoAlongFromGroupToGroupEvenIfASwitchIsCutShort) {
    Assets().SwitchFactoryAsset();
    Wait(0.5);
    EXPECT_TRUE(Shown("AssetManager.moneyAsset"));
    EXPECT_FALSE(Shown("AssetManager.coinAsset"));
    EXPECT_TRUE(Shown("AssetManager.diamondAsset"));
    EXPECT_EQ(At("AssetManager.assetContent").AnchoredPosition().y, -100);

    // The next call comes before this switch has had any time to run. The bar must still end up
    // out of view, with the group of the coins active and not that of the factory.
    Assets().SwitchMainAsset();
    Assets().HandleAsset(true);
    Wait(0.5);
    EXPECT_EQ(At("AssetManager.assetContent").AnchoredPosition().y, 100);
    EXPECT_FALSE(Shown("AssetManager.diamondAsset"));
    EXPECT_TRUE(At("AssetManager.coinAsset").Parent()->IsActive());
}

}  // namespace
