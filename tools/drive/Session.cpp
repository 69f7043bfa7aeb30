/*
 * Steps the game frame by frame against a clock that moves only when told to, so a wait runs
 * frames and never sleeps. Launch builds the app and Quit destroys it, while the options, clock
 * and window stay for the next launch. The time is an origin plus a count of frames, and MoveClock
 * is what writes their sum into the clock.
 */
#include "drive/Session.h"

#include "app/Installation.h"
#include "drive/Failure.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace Drive {
namespace {

using namespace Engine;

constexpr const char* kMainScene = "Main";
constexpr int kLongestLoadSeconds = 30;
constexpr int kSecondsPerHour = 3600;

}  // namespace

// The member `options` is declared before `random`, so its seed is already set when the complement
// is taken.
Session::Session(AppOptions appOptions) : options(std::move(appOptions)), random(~options.seed) {
    options.clock = &clock;
    SetClock(DefaultTime());
}

// Defined here because deleting the window through its unique_ptr needs the complete type.
Session::~Session() = default;

void Session::Launch() {
    app.emplace(options);
    try {
        Scene::Current().Load(Boot::kFirstScene);
        for (long frame = 0; Scene::Current().Name() != kMainScene; ++frame) {
            // At 60 frames a second the limit is 1800 frames. A game that asks to quit while
            // loading ends here too, since Frames then does nothing but the count goes on.
            if (frame == FramesIn(kLongestLoadSeconds)) Fail("the game did not reach its main scene");
            Frames();
        }
        Frames();
    } catch (...) {
        Quit();
        throw;
    }
}

void Session::Quit() {
    app.reset();
    if (window) window->GetRenderer().ForgetTextures();
}

void Session::Frames(long count) {
    for (long i = 0; i < count && !WantsToQuit(); ++i) {
        ++clockFrames;
        MoveClock(0);
        app.value().Frame(1.0 / kFramesPerSecond);
        if (afterFrame) afterFrame();
    }
}

long Session::FramesIn(double seconds) { return std::lround(seconds * kFramesPerSecond); }

void Session::SetClock(DateTime localTime, double utcOffsetHours) {
    clock.utcOffsetSeconds = RoundToInt(utcOffsetHours * kSecondsPerHour);
    clockOrigin = (localTime - DateTime()).TotalSeconds();
    clockFrames = 0;
    // The origin was set to local time, so taking off the offset gives UTC: 10:00 at +2 hours
    // moves back 7200 seconds to 08:00.
    MoveClock(-clock.utcOffsetSeconds);
}

void Session::MoveClock(double seconds) {
    clockOrigin += seconds;
    clock.utcSeconds = clockOrigin + static_cast<double>(clockFrames) / kFramesPerSecond;
}

void Session::Photograph(const std::string& path) {
    // Not before it is needed: the graphics driver is slow to start, and LeakSanitizer objects to it.
    if (!window) window = Window::Offscreen();
    window->Photograph(path);
}

}  // namespace Drive
