#include "drive/Hand.h"
#include "drive/Target.h"
#include "engine/platform/Time.h"
#include "engine/render/View.h"
#include "puzzle/talents/TalentManager.h"
#include "support/BattleTest.h"
#include "support/TimeWatcher.h"
#include "ui/kit/Dialog.h"
#include "ui/settings/SettingManager.h"
#include "ui/story/DialogueManager.h"

#include <fmt/core.h>

#include <set>
#include <sstream>

namespace {

using Dialogue::DialogueManager;
using Engine::Time::Scale;
using Setting::SettingManager;
using Zumblo::Talent::TalentManager;

// Longer than any screen takes to open or close.
constexpr double kSettle = 1.2;

// A run in which the screens that pause it open and close in the orders of a table, with what stays open
// kept beside it: time must stand exactly while one is open.
class PauseTest : public BattleTest {
protected:
    void Play(const std::string& order) {
        if (driver.session.IsRunning()) Do("quit\nunset TempMapLevel");
        StartQuietRun();
        open.clear();
        std::istringstream steps(order);
        for (std::string step; steps >> step;) {
            SCOPED_TRACE(fmt::format("after \"{}\" of \"{}\"", step, order));
            Step(step);
        }
    }

private:
    void Expect() { EXPECT_EQ(Scale(), open.empty() ? 1 : 0); }
    void Step(const std::string& step) {
        const bool isClosing = step.starts_with('-');
        const std::string screen = isClosing ? step.substr(1) : step;
        isClosing ? Close(screen) : Open(screen);
        // These check time themselves.
        if (screen == "reroll" || screen == "victory" || screen == "extra") return;
        if (isClosing) {
            open.erase(screen);
        } else {
            open.insert(screen);
        }
        Wait(kSettle);
        Expect();
    }
    void Open(const std::string& screen) {
        if (screen == "pause") return Game().OpenPauseDetail();
        if (screen == "settings") return SettingManager::Instance()->OpenDetail();
        if (screen == "dialogue") return DialogueManager::Instance()->ShowDialoguePanel("Talent");
        if (screen == "picker") return TalentManager::Instance()->OpenSelectTalent(1);
        if (screen == "offer") return Level().Castle->UpdateHealth(-Level().Castle->NowHealth());
        if (screen == "reroll") {
            // Through the bonus gate, which leaves time as it is.
            Tap("@TalentManager.Reroll");
            Wait(0.5);
            Expect();
            Wait(kSettle);
            return Expect();
        }
        if (screen == "victory") {
            Level().Win();
            Wait(0.5);
            // Its first second runs unless something else holds the time.
            Expect();
            Wait(1);
            // The result panel closes the run's dialogs.
            std::erase_if(open, [](const std::string& other) { return other != "dialogue"; });
            open.insert("result");
            Expect();
            return Wait(kSettle);
        }
        if (screen == "extra") {
            Tap("@SettlementManager.TakeExtraRewards");
            Wait(0.5);
            // The game waits for a second before it leaves.
            EXPECT_EQ(Scale(), 0);
            open.erase("result");
            WaitUntil([&] { return Shown("MainManager.startBtn"); });
            return Expect();
        }
        FAIL() << "no screen " << screen;
    }
    void Close(const std::string& screen) {
        if (screen == "pause") return Game().ClosePauseDetail();
        if (screen == "settings") return SettingManager::Instance()->CloseDetail();
        if (screen == "dialogue") return DialogueManager::Instance()->HideDialoguePanel();
        if (screen == "picker") {
            WaitUntil([] { return TalentManager::Instance()->IsCanSelect; });
            return Tap("TalentItem");
        }
        if (screen == "offer") return Tap("@SettlementManager.ReviveUseAd");
        FAIL() << "no screen " << screen;
    }

    std::set<std::string> open;
};

TEST_F(PauseTest, TimeRunsAgainOnlyOnceTheLastPausingScreenHasClosed) {
    const char* const orders[] = {
        "pause settings -settings -pause",
        "pause settings -pause -settings",
        "settings pause -pause -settings",
        "settings pause -settings -pause",
        "pause dialogue -pause -dialogue",
        "pause dialogue settings -settings -dialogue -pause",
        "settings dialogue pause -pause -dialogue -settings",
        "picker reroll reroll -picker",
        "picker offer -offer -picker",
        "dialogue offer -dialogue -offer",
        "dialogue victory -dialogue extra",
        "victory extra",
    };
    for (const char* order : orders) Play(order);
}

// After a run the home screen still has the run's manager, but no run to pause.
TEST_F(PauseTest, NothingStopsTimeOnTheHomeScreenAfterARun) {
    StartQuietRun();
    Do("tap @GameManager.OpenPauseDetail\nwait 0.6\ntap @GameManager.GoHome");
    WaitUntil([&] { return Shown("MainManager.startBtn"); });
    Do("wait 1\ntap @SettingManager.OpenDetail\nwait 1");
    EXPECT_TRUE(Shown("SettingManager.detailContent"));
    EXPECT_EQ(Scale(), 1);
}

// A new player who reads each dialogue, looks at the settings that the tutorial shows and closes them, and
// presses pause once, as soon as it can from some moment of the tutorial's first minute. The player resumes
// once the pause dialog has been in front for a glance or for a longer look.
class TutorialPauseTest : public GameTest {
protected:
    TutorialPauseTest() { Do("unset CompletedGuide"); }

    // Shown, and would take a press.
    static bool IsInFront(std::string_view target) {
        const Engine::Node* node = Drive::FindTarget(target);
        return node && Engine::View::IsShown(*node) && !Drive::FindObstacle(*node);
    }

    // Answers when the pause was pressed.
    double PlayTheFirstMinute(double pauseFrom, double look) {
        constexpr double kTick = 0.1;
        constexpr int kTicksToRead = 5;
        constexpr double kSettingsLook = 3;
        TimeWatcher watcher;
        driver.session.afterFrame = [&watcher] { watcher.Check(); };
        Launch();
        double pressedAt = -1;
        double inFrontSince = -1;
        double settingsSince = -1;
        bool isResumed = false;
        for (int tick = 0; tick * kTick < 60; ++tick) {
            const double now = tick * kTick;
            if (pressedAt < 0 && now >= pauseFrom && IsInFront("@GameManager.OpenPauseDetail")) {
                Tap("@GameManager.OpenPauseDetail");
                pressedAt = inFrontSince = now;
            } else if (pressedAt >= 0 && !isResumed) {
                const bool isCovered = DialogueManager::Instance()->IsShowing() ||
                                       At<Ui::Dialog>("SettingManager.detailContent").IsOpen();
                if (isCovered) {
                    inFrontSince = -1;
                } else if (inFrontSince < 0) {
                    inFrontSince = now;
                }
                if (inFrontSince >= 0 && now - inFrontSince >= look &&
                    IsInFront("@GameManager.ClosePauseDetail")) {
                    Tap("@GameManager.ClosePauseDetail");
                    isResumed = true;
                }
            }
            if (!IsInFront("@SettingManager.CloseDetail")) {
                settingsSince = -1;
            } else if (settingsSince < 0) {
                settingsSince = now;
            } else if (now - settingsSince >= kSettingsLook) {
                Tap("@SettingManager.CloseDetail");
            }
            // Not while the panel is still sliding in.
            if (tick % kTicksToRead == 0 && IsInFront("DialogueManager.dialoguePanel/Content"))
                ErrorOf("tap DialogueManager.dialoguePanel/Content");
            Wait(kTick);
        }
        EXPECT_EQ(watcher.Fault(), "");
        driver.session.afterFrame = {};
        Do("quit");
        return pressedAt;
    }
};

TEST_F(TutorialPauseTest, APauseAtAnyHalfSecondOfItsFirstMinuteStopsTimeJustWhileAPausingScreenIsOpen) {
    constexpr double kGlance = 0.2;
    constexpr double kLook = 2;
    for (int half = 0; half < 120; ++half) {
        const double from = half * 0.5;
        const double look = half % 2 ? kLook : kGlance;
        SCOPED_TRACE(fmt::format("pause from {:.1f} s, resumed after {:.1f} s in front", from, look));
        EXPECT_GE(PlayTheFirstMinute(from, look), 0) << "the pause was never pressed";
    }
}

}  // namespace
