/*
 * Turns the helpers' calls into driver commands, most of which pass through Do. The caller's
 * location travels along, so a failure names the test's line and not a helper's.
 */
#include "support/GameTest.h"

#include "app/Installation.h"
#include "engine/base/Parse.h"
#include "engine/render/View.h"

// The driver is built before the save folder is set, which is early enough because no game runs
// until a launch.
GameTest::GameTest() : driver(Boot::GameOptions()) { driver.session.options.saveFolder = folder.Path(); }

std::string GameTest::Do(std::string_view script, Here here) {
    Drive::Answer answer;
    for (const std::string_view line : Engine::Split(script, '\n')) {
        if (!Drive::Driver::IsCommand(line)) continue;
        answer = driver.Run(line);
        if (!answer.error) continue;
        // The rest of the journey would only fail for the same reason.
        throw std::runtime_error(
            fmt::format("{}:{}: {}: {}", here.file_name(), here.line(), line, *answer.error));
    }
    return answer.value.Text();
}

void GameTest::Relaunch(double secondsAway, Here here) {
    // The clock moves between quit and launch, so the game meets the time away at its start.
    Do(fmt::format("quit\nclock {}\nlaunch", secondsAway), here);
}

void GameTest::LaunchOnDay(int dayOfMarch, int hour, int minute, int second) {
    if (driver.session.IsRunning()) Do("quit");
    driver.session.SetClock({2026, 3, dayOfMarch, hour, minute, second}, utcOffsetHours);
    Launch();
    Wait(1);
}

void GameTest::Wait(double seconds, Here here) { Do(fmt::format("wait {}", seconds), here); }

bool GameTest::Shown(const std::string& target, Here here) { return Do("shown " + target, here) == "true"; }

bool GameTest::LooksDimmed(std::string_view target) {
    const Engine::Color tint = Engine::View::StateOf(At(target)).tint;
    // One colour channel below full is enough to count as dimmed.
    return tint.r < 1 || tint.g < 1 || tint.b < 1;
}
