#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/App.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Random.h"

namespace Engine {
class Window;
}

namespace Drive {

// The device that the driver plays on: one save and one wall clock, and any number of launches in a row.
class Session {
public:
    static constexpr int kFramesPerSecond = 60;

    // What a launch starts with. The clock is the session's own.
    explicit Session(Engine::AppOptions options);
    ~Session();

    // Runs the game until the main scene has had its first frame.
    void Launch();
    void Quit();
    bool IsRunning() const { return app.has_value(); }
    // True from the frame in which the game asked to end; no more frames run then.
    bool WantsToQuit() const { return app && app->WantsToQuit(); }

    void Frames(long count = 1);
    void Wait(double seconds) { Frames(FramesIn(seconds)); }
    static long FramesIn(double seconds);

    static Engine::DateTime DefaultTime() { return {2026, 3, 1, 10}; }
    void SetClock(Engine::DateTime localTime, double utcOffsetHours = 0);
    void MoveClock(double seconds);

    void Photograph(const std::string& path);

    // A change holds from the next launch.
    Engine::AppOptions options;
    // For the driver's own choices, which must not disturb the game's.
    Engine::RandomStream random;
    // Runs after every frame, for a test that watches all of them.
    std::function<void()> afterFrame;

private:
    Engine::ManualClock clock;
    // The clock is worked out from these two: adding up sixtieths would drift off the whole seconds.
    double clockOrigin = 0;
    long clockFrames = 0;
    std::unique_ptr<Engine::Window> window;
    std::optional<Engine::App> app;
};

}  // namespace Drive
