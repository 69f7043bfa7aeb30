#include "engine/platform/Time.h"
#include "puzzle/enemies/Boss.h"
#include "puzzle/flow/GameManager.h"
#include "support/GameTest.h"
#include "ui/story/DialogueManager.h"

namespace {

const std::string kTabs = "/Main/Home/TabBar/";

// A new player's first two days, by taps alone, from the first launch on an empty save.
class NewPlayerJourneyTest : public GameTest {
protected:
    void TapThroughDialogues() {
        while (Dialogue::DialogueManager::Instance()->IsShowing()) {
            ASSERT_LT(Engine::Time::RealNow(), 3600);
            Wait(0.5);
            if (Shown("DialogueManager.dialoguePanel")) Tap("DialogueManager.dialoguePanel");
        }
    }
    void WaitForHome() {
        for (int wait = 0; !Shown("MainManager.startBtn"); ++wait) {
            ASSERT_LT(wait, 60);
            Wait(0.5);
        }
        Wait(1.5);
    }
    void Open(const std::string& tab) { Do("tap " + kTabs + tab + "\nwait 0.6"); }
    // Plays the selected level from the home screen, and answers whether it was won and a boss came.
    std::pair<bool, bool> PlayRun() {
        Open("Main");
        Tap("MainManager.startBtn");
        bool isBossSeen = false;
        // A run takes a few minutes.
        for (int slice = 0; slice == 0 || (slice < 60 && Zumblo::GameManager::IsRunGoing()); ++slice) {
            Do("autoplay 20");
            for (const auto* boss : At("/Main").GetAllInChildren<Zumblo::Enemy::Boss>())
                isBossSeen |= boss->IsActive();
        }
        Wait(2.6);
        const bool isWon = Shown("SettlementManager.victoryDetail");
        Tap(isWon ? "SettlementManager.victoryDetail/ReceiveBtn"
                  : "@SettlementManager.CloseSettlementDetail");
        WaitForHome();
        return {isWon, isBossSeen};
    }
    // Takes a reward's flying icons away.
    void Collect() { Do("wait 2.5\ntap @GetAssetAnim.CloseAnim\nwait 1"); }
    int Coins() { return std::stoi(Get("AssetCoin")); }
};

TEST_F(NewPlayerJourneyTest, ATutorialADrawALevelUpABossTheBaseTheShopAndTheNextDay) {
    // The first launch goes straight into the tutorial's run, where the king speaks first, then the
    // settings open for the player to choose the controls.
    Launch();
    Wait(2);
    EXPECT_EQ(Text("DialogueManager.dialoguePanel"),
              "Commander, at last! Monsters are pouring out of that portal, straight for my castle.");
    while (!Shown("@SettingManager.CloseDetail") || Dialogue::DialogueManager::Instance()->IsShowing()) {
        ASSERT_LT(Engine::Time::RealNow(), 60);
        Wait(0.5);
        if (Shown("DialogueManager.dialoguePanel")) Tap("DialogueManager.dialoguePanel");
    }
    Tap("@SettingManager.CloseDetail");
    Do("autoplay 600\nwait 2.6");
    ASSERT_TRUE(Shown("SettlementManager.victoryDetail"));
    Tap("SettlementManager.victoryDetail/ReceiveBtn");
    WaitForHome();
    EXPECT_EQ(Get("CompletedGuide"), "1");
    EXPECT_EQ(Text("MapInfoItem.levelNumText"), "1-2");
    EXPECT_EQ(Text("AssetManager.coinAsset/Text"), "10");
    EXPECT_EQ(Text("UserManager.userLevel"), "1");

    // The day's free box brings a new soldier.
    EXPECT_TRUE(Shown(kTabs + "Draw/Tip"));
    Open("Draw");
    Do("tap DrawReward.adBoxContent/BuyBtn\nwait 4\ntap @DrawReward.SkipDrawAnim");
    Collect();
    EXPECT_TRUE(Shown("DrawReward.adBoxContent/Done"));
    EXPECT_FALSE(Shown(kTabs + "Draw/Tip"));
    Open("Soldier");
    EXPECT_EQ(Text("SoldierManager.cardFoundProgress"), "Found 5/100");
    EXPECT_TRUE(Shown("SoldierManager.upgradeTip"));

    // Four runs up to the first boss; the player's level rises on the way.
    for (int level = 2; level <= 5; ++level) {
        const auto [isWon, isBossSeen] = PlayRun();
        EXPECT_TRUE(isWon) << level;
        EXPECT_EQ(isBossSeen, level == 5) << level;
    }
    EXPECT_EQ(Text("MapInfoItem.levelNumText"), "1-6");
    EXPECT_EQ(Text("UserManager.userLevel"), "2");
    EXPECT_EQ(Text("EnergyManager.energyText"), "12/30");

    // The map's rewards pay for unlocking the drawn soldier.
    EXPECT_TRUE(Shown("MapManager.mapRewardTip"));
    Tap("MapManager.mapRewardBtn");
    Collect();
    EXPECT_EQ(Coins(), 360);
    Open("Soldier");
    Do("tap SoldierManager.notFoundSoldierList/#0\nwait 1");
    EXPECT_EQ(Text("SoldierManager.nameText"), "Elodie");
    EXPECT_EQ(Text("SoldierManager.fragmentText"), "8/3");
    Do("tap SoldierManager.upgradeBtn\nwait 1");
    EXPECT_EQ(Text("SoldierManager.fragmentText"), "5/6");
    EXPECT_EQ(Text("SoldierManager.tipText"), "Not enough coins");
    EXPECT_EQ(Coins(), 160);
    Do("tap @SoldierManager.CloseSoldierDetail\nwait 0.5");
    EXPECT_EQ(Text("SoldierManager.cardFoundProgress"), "Found 6/100");

    // The base welcomes the player; its boss is too strong before anything is built.
    Open("Factory");
    TapThroughDialogues();
    Do("tap Factory::Enemy::EnemyManager.battleBossBtn\nwait 25");
    TapThroughDialogues();
    EXPECT_EQ(Text("Factory::Enemy::EnemyManager.battleBossFail"), "Time's Up!");
    Do("tap Factory::Enemy::EnemyManager.battleBossFail/Content/OkBtn\nwait 0.5");
    const double money = std::stod(Get("AssetMoney"));
    Do("tap ElementMachineController[1]\nwait 1");
    EXPECT_LT(std::stod(Get("AssetMoney")), money - 200) << "the second machine costs 300";

    // The shop's free coins.
    Open("Store");
    const std::string freeCoins = "/Main/Home/Pages/Store/~Coins/#0/";
    Tap(freeCoins + "BuyBtn");
    Wait(2.5);
    EXPECT_EQ(Coins(), 460);
    EXPECT_EQ(Text("AssetManager.coinAsset/Text"), "460");
    EXPECT_TRUE(Shown(freeCoins + "Countdown"));

    // By now a quarter of an hour has been played. The next morning the sign-in greets the player, the
    // energy is full, and yesterday's play earns the gift of the next day.
    Relaunch(24 * 60 * 60);
    Wait(1);
    ASSERT_TRUE(Shown("SignInManager.signInDetail"));
    Tap("SignInManager.signInDetail/Content/List/#0");
    Collect();
    EXPECT_EQ(Coins(), 660);
    EXPECT_EQ(Text("EnergyManager.energyText"), "35/30");
    EXPECT_TRUE(Shown("RetainNextDay.tipIcon"));
    Do("tap @RetainNextDay.OpenDetail\nwait 1");
    EXPECT_EQ(Text("RetainNextDay.receiveRewardText"), "You played well yesterday. Here is your gift!");
    Tap("RetainNextDay.receiveRewardInfo");
    Collect();
    EXPECT_EQ(Text("AssetManager.diamondAsset/Text"), "80");
    EXPECT_TRUE(Shown(kTabs + "Draw/Tip")) << "the free box is back";

    // All of it is kept.
    Relaunch();
    Wait(1);
    EXPECT_EQ(Text("MapInfoItem.levelNumText"), "1-6");
    EXPECT_EQ(Text("UserManager.userLevel"), "2");
    EXPECT_EQ(Text("AssetManager.coinAsset/Text"), "660");
    EXPECT_EQ(Text("AssetManager.diamondAsset/Text"), "80");
    EXPECT_FALSE(Shown("SignInManager.signInDetail"));
    EXPECT_FALSE(Shown("RetainNextDay.tipIcon"));
    Open("Soldier");
    EXPECT_EQ(Text("SoldierManager.cardFoundProgress"), "Found 6/100");
}

}  // namespace
