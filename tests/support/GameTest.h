#pragma once

#include <gtest/gtest.h>

#include <source_location>

#include "drive/Driver.h"
#include "drive/Target.h"
#include "engine/scene/Component.h"
#include "support/ProblemLog.h"
#include "support/TempFolder.h"

// A journey through the real game on a new save, in the words of docs/driver.md. The game is not running
// until the test launches it, so the save can be prepared first; once it runs, its objects can be used
// directly.
//
// A command that fails ends the test, which reports the caller's line. A logged warning or error fails the
// test, unless the test takes it with `TakeProblems`.
class GameTest : public testing::Test {
protected:
    using Here = std::source_location;

    GameTest();

    // Runs a command a line, and answers the last one's value as text.
    std::string Do(std::string_view script, Here here = Here::current());
    // Runs one command that should fail, and answers its error; empty if it didn't fail.
    std::string ErrorOf(std::string_view command) { return driver.Run(command).error.value_or(""); }

    void Launch(Here here = Here::current()) { Do("launch", here); }
    // The wall clock moves on by `secondsAway` while the game is closed.
    void Relaunch(double secondsAway = 0, Here here = Here::current());
    // Ends the launch, if there is one, and starts another on that day of March 2026 at that local time, in
    // the zone `utcOffsetHours` from universal time.
    void LaunchOnDay(int dayOfMarch, int hour = 10, int minute = 0, int second = 0);
    void Wait(double seconds, Here here = Here::current());
    void Frames(int count = 1) { driver.session.Frames(count); }
    void Tap(const std::string& target, Here here = Here::current()) { Do("tap " + target, here); }
    std::string Text(const std::string& target, Here here = Here::current()) {
        return Do("text " + target, here);
    }
    bool Shown(const std::string& target, Here here = Here::current());
    // Drawn darker, as a button that can't act is.
    bool LooksDimmed(std::string_view target);
    // A saved entry as text; "null" when it is absent.
    std::string Get(const std::string& key, Here here = Here::current()) { return Do("get " + key, here); }

    // The node of a target, or a component of it: `At<PiggyBank>("PiggyBank")`.
    Engine::Node& At(std::string_view target) { return Drive::GetTarget(target); }
    template <class T>
    T& At(std::string_view target) {
        return At(target).Require<T>();
    }

    // The warnings and errors since the last call, a line each.
    std::string TakeProblems() { return problems.Take(); }

    double utcOffsetHours = 0;

    TempFolder folder;
    ProblemLog problems;
    // Its session holds the clock, and the seed, window size and system language of the next launch.
    Drive::Driver driver;
};
