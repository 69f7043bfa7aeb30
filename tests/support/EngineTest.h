#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/App.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "support/ProblemLog.h"
#include "support/TempFolder.h"

// A running App with the game's content and an empty stage. A logged warning or error fails the test, unless
// the test takes it with `TakeProblems`.
class EngineTest : public testing::Test {
protected:
    EngineTest();

    // Ends the launch and starts another on the same save, with `options` as they now are.
    void Relaunch();
    // Instantiates a template's XML on the stage.
    Engine::Node& Make(const std::string& xml);
    Engine::Node& Stage() { return Engine::Scene::Current().Stage(); }
    // Frames of 1/60 s.
    void Frames(int count = 1);
    void Wait(double seconds);
    // The warnings and errors since the last call, a line each.
    std::string TakeProblems() { return problems.Take(); }

    TempFolder folder;
    Engine::ManualClock clock;
    // A test may add components of its own.
    Engine::Registry registry;
    Engine::AppOptions options;

private:
    ProblemLog problems;
    std::optional<Engine::App> app;
};
