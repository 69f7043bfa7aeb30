#include "drive/Hand.h"
#include "engine/base/Parse.h"
#include "engine/platform/Random.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "engine/render/View.h"
#include "engine/widgets/Button.h"
#include "support/Device.h"
#include "support/ProblemLog.h"
#include "support/Saves.h"
#include "support/TimeWatcher.h"
#include "ui/shell/MenuManager.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

namespace {

using Engine::PreferenceMap;

void ExpectNoNegativeBalance(const PreferenceMap& entries) {
    for (const char* key : Saves::kBalances) {
        const auto entry = entries.find(key);
        if (entry == entries.end()) continue;
        const int* count = std::get_if<int>(&entry->second);
        EXPECT_TRUE(count && *count >= 0) << key;
    }
    if (const auto money = entries.find("AssetMoney"); money != entries.end()) {
        const std::string* text = std::get_if<std::string>(&money->second);
        EXPECT_TRUE(text && !text->starts_with('-')) << "AssetMoney";
    }
}

// The centre of the front-most shown button that closes something or goes on.
std::optional<Engine::Vec2> AWayOut() {
    using namespace Engine;
    std::optional<Vec2> found;
    View::Walk([&](Node& node, const ViewState& state) {
        const auto* button = node.Get<Button>();
        if (!button || !state.takesTouches) return;
        const std::string& operation = button->wire.operation;
        // A button over the whole window is a tap anywhere that goes on, as a reward's "Tap to continue".
        const bool isTapAnywhere = View::ScreenRect(node).Grown({1, 1}).Contains(Screen::Bounds());
        const bool isWayOut = node.name.starts_with("Close") || node.name.starts_with("Ok") ||
                              node.name == "Save" || operation.starts_with("Close") ||
                              operation.starts_with("Hide") || operation.starts_with("Cancel") ||
                              isTapAnywhere;
        if (!isWayOut) return;
        const Vec2 centre = state.toScreen.Point(node.ToWorld(node.LocalRect().Centre()));
        const Node* hit = View::HitTest(centre);
        if (hit && hit->GetInParents<Button>() == button) found = centre;
    });
    return found;
}

// From wherever play stopped the player can reach a home screen where time runs, as a player would: by
// playing a run out and by the buttons that go on or close. Closing the game and starting it again is
// always a way too.
void ExpectAWayHome(Device& device) {
    const auto isHome = [&] {
        const auto menu = Ui::MenuManager::Instance();
        return device.Do("shown SaveNoticeDialog.home") == "true" && Engine::Time::Scale() > 0 && menu &&
               menu->OpenDetailCount() == 0 && !menu->IsInTransition();
    };
    const auto walkHome = [&] {
        for (int step = 0; step < 40 && !isHome(); ++step) {
            if (const auto wayOut = AWayOut()) {
                Drive::Hand(device.driver.session).Press(*wayOut);
                device.Do("wait 1");
            } else if (device.Do("state").find("\"isStart\":true") != std::string::npos) {
                device.Do("autoplay 900");
            } else {
                device.Do("wait 1");
            }
        }
        return isHome();
    };
    EXPECT_TRUE(walkHome()) << "no way home from where play stopped: " << device.Do("state");
    device.Do("quit\nlaunch\nwait 3");
    EXPECT_TRUE(walkHome()) << "no way home after a relaunch: " << device.Do("state");
}

// Monkey play in stretches, each followed by a relaunch, a jump of the clock or nothing. Time stands
// exactly while a screen that pauses the game is open.
TEST(SoakTest, MonkeyPlayFromEverySaveLeavesNoFaultAndAWayHome) {
    const Saves::Form form = Saves::Form::Current();
    // The long form plays 50 hours in all.
    const int rounds = form.isLong ? 100 : 3;
    const int stretches = form.isLong ? 6 : 2;
    const int stretchSeconds = form.isLong ? 300 : 20;

    ProblemLog problems;
    int missingTerms = 0;
    double played = 0;
    for (int round = form.First(); round < rounds; round += form.Step()) {
        const Saves::Start& start = Saves::kStarts[round % std::size(Saves::kStarts)];
        SCOPED_TRACE(fmt::format("round {} from the {} save", round, start.name));
        Device device(round + 1);
        Engine::RandomStream random(round);
        TimeWatcher watcher;
        device.driver.session.afterFrame = [&watcher] { watcher.Check(); };
        try {
            device.Do(start.script);
            device.Do("launch");
            for (int stretch = 0; stretch < stretches; ++stretch) {
                device.Do(fmt::format("monkey {}", stretchSeconds));
                played += stretchSeconds;
                ExpectNoNegativeBalance(device.Entries());
                switch (random.Range(0, 4)) {
                    case 0:
                        device.Do(fmt::format("quit\nclock {}\nlaunch", random.Range(0, 3 * 86400)));
                        break;
                    case 1:
                        device.Do(fmt::format("clock {}", random.Range(-3600, 2 * 86400)));
                        break;
                    default:
                        break;
                }
            }
            ExpectAWayHome(device);
            EXPECT_EQ(watcher.Fault(), "");
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        EXPECT_EQ(Saves::SeriousProblems(problems.Take(), missingTerms), "");
    }
    RecordProperty("playedHours", fmt::format("{:.2f}", played / 3600));
    RecordProperty("missingTerms", missingTerms);
    std::printf("played %.2f hours of monkey; %d warnings of missing translations\n", played / 3600,
                missingTerms);
}

// The same seed and the same inputs give the same save and the same picture, each in a process of its own.
TEST(SoakTest, TheSameSeedAndInputsGiveTheSameSaveAndScreen) {
    const auto play = [](Device& device) {
        const pid_t child = fork();
        if (child == 0) {
            try {
                device.Do(Saves::kStarts[2].script);
                device.Do("launch\nmonkey 40\nquit\nclock 3600\nlaunch\nmonkey 20");
                device.Do("shot " + device.folder.Path() + "/screen.png\nquit");
            } catch (const std::exception& error) {
                std::fprintf(stderr, "%s\n", error.what());
                std::_Exit(1);
            }
            // The graphics library keeps what it allocated until the process ends.
            std::_Exit(0);
        }
        int status = 1;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    };
    const auto bytes = [](const Device& device) {
        std::ifstream file(device.folder.Path() + "/screen.png", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    Device first(7), second(7);
    ASSERT_TRUE(play(first));
    ASSERT_TRUE(play(second));
    EXPECT_EQ(first.Entries(), second.Entries());
    EXPECT_FALSE(bytes(first).empty());
    EXPECT_TRUE(bytes(first) == bytes(second)) << "the screenshots differ";
}

}  // namespace
