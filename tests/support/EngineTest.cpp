/*
 * Runs an App on a clock that moves only with the frames, from the same start time in each test.
 */
#include "support/EngineTest.h"

#include "app/Components.h"
#include "app/Installation.h"
#include "engine/scene/Template.h"

namespace {

constexpr double kFrame = 1.0 / 60;
// 2026-03-01 10:00:00
constexpr double kStartTime = 1772359200;

}  // namespace

// The options keep pointers to the clock and registry members, and must be complete before
// Relaunch builds the App.
EngineTest::EngineTest() : registry(Boot::Components()), options(Boot::GameOptions()) {
    clock.utcSeconds = kStartTime;
    options.saveFolder = folder.Path();
    options.clock = &clock;
    options.registry = &registry;
    Relaunch();
}

// emplace destroys the old App before it constructs the new one, so the two never share the save.
void EngineTest::Relaunch() { app.emplace(options); }

Engine::Node& EngineTest::Make(const std::string& xml) {
    return Engine::Instantiate(Engine::Templates::FromText(xml), Stage());
}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        clock.utcSeconds += kFrame;
        app->Frame(kFrame);
    }
}

// Rounds to whole frames: 0.5 s makes 30.
void EngineTest::Wait(double seconds) { Frames(Engine::RoundToInt(seconds / kFrame)); }
