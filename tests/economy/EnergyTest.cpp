/*
 * Checks how energy is spent and grows back, one point per 400 seconds up to a cap of 30. Saved
 * values are written before the launch, because the launch credits the time away from them.
 * EnergyRecoveryTime holds the start of the running period and reads "null" when nothing is
 * recovering.
 */
#include "economy/AssetManager.h"
#include "economy/EnergyManager.h"
#include "support/GameTest.h"

namespace {

using namespace Asset;

class EnergyTest : public GameTest {
protected:
    EnergyTest() { Do("set int CompletedGuide 1"); }

    // Looks the manager up at each call, so a test can go on using it after a relaunch.
    static EnergyManager& Energy() { return *AssetManager::Instance()->energyManager; }
    // Empty while it is hidden.
    std::string Countdown() {
        return Shown("EnergyManager.countdownText") ? Text("EnergyManager.countdownText") : "";
    }
};

struct Absence {
    const char* name;
    // The launch is at 10:00:00 on 1 March, with 10 energy saved.
    std::string periodStart;
    const char* energy;
    const char* countdown;
};

void PrintTo(const Absence& absence, std::ostream* out) { *out << absence.name; }

class OfflineEnergyTest : public EnergyTest, public testing::WithParamInterface<Absence> {};

TEST_P(OfflineEnergyTest, ALaunchCatchesUp) {
    Do("set int Energy 10");
    if (!GetParam().periodStart.empty()) Do("set text EnergyRecoveryTime " + GetParam().periodStart);
    Launch();
    EXPECT_EQ(Text("EnergyManager.energyText"), GetParam().energy);
    EXPECT_EQ(Countdown(), GetParam().countdown);
    EXPECT_EQ(Get("EnergyRecoveryTime") == "null", Countdown().empty());
}

// MidPeriod is 34:10 or 2050 seconds away: five periods give 5 energy, and the 50 seconds left
// over leave 350 to go, shown as 05:50. A start in the future or none at all gives nothing and
// begins a full period.
INSTANTIATE_TEST_SUITE_P(, OfflineEnergyTest,
                         testing::Values(Absence{"MidPeriod", "2026030109:25:50", "15/30", "05:50"},
                                         Absence{"ADay", "2026022810:00:00", "30/30", ""},
                                         Absence{"Ages", "0001010100:00:00", "30/30", ""},
                                         Absence{"ClockSetBack", "2026030112:00:00", "10/30", "06:40"},
                                         Absence{"NoStart", "", "10/30", "06:40"}),
                         testing::PrintToStringParamName());

TEST_F(EnergyTest, SpendingDoesNotRestartAPeriod) {
    Launch();
    EXPECT_EQ(Countdown(), "");
    EXPECT_EQ(Text("MainManager.startBtn/Cost"), "-5");
    EXPECT_EQ(Text("MainManager.continueBtn/Cost"), "-3");
    Energy().StartGame({});
    // The period runs from the first spend. At 390 + 8 seconds it is not over, so 30 - 5 - 3
    // leaves 22; 3 seconds more complete it.
    Relaunch(390);
    Energy().ContinueGame({});
    Wait(8);
    EXPECT_EQ(Get("Energy"), "22");
    Wait(3);
    EXPECT_EQ(Get("Energy"), "23");
    EXPECT_GE(Countdown(), "06:38");
}

TEST_F(EnergyTest, RecoveryRestsAtTheCapAndResumesBelowIt) {
    Do("set int Energy 25\nset text EnergyRecoveryTime 2026030109:53:23\nlaunch");
    // The launch comes 397 seconds into a period. Going from 25 to 33 ends that period, so nothing
    // is added 3 seconds later.
    Energy().HandleEnergy(8);
    Wait(5);
    EXPECT_EQ(Get("Energy"), "33");
    EXPECT_EQ(Countdown(), "");
    // 33 - 5 is 28, below the cap again, so a full new period starts.
    Energy().StartGame({});
    EXPECT_EQ(Countdown(), "06:40");
}

TEST_F(EnergyTest, TooLittleTakesNothingAndOpensTheDialog) {
    Do("set int Energy 4\nlaunch");
    bool isCancelled = false;
    Energy().StartGame([] { FAIL(); }, [&] { isCancelled = true; });
    Do("wait 1\ntap EnergyManager.diamondBuyBtn\nwait 1");
    EXPECT_TRUE(isCancelled);
    EXPECT_TRUE(Shown("EnergyManager.detail"));
    EXPECT_EQ(Get("Energy"), "4");
}

}  // namespace
