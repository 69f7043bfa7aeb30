#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "engine/base/Math.h"

namespace Engine {

class Clock;
class Preferences;
class Registry;
class ReviewService;

// All that a launch takes from outside. The same options and inputs give the same game.
struct AppOptions {
    std::string saveFolder;
    std::string contentFolder;
    // Where the baker wrote the atlas.
    std::string artFolder;
    // Both outlive the App.
    const Registry* registry = nullptr;
    const Clock* clock = nullptr;
    std::uint64_t seed = 1;
    Vec2 windowSize{1080, 1920};
    std::string systemLanguage = "English";
    // Without a sound device, what would be played is only kept track of.
    bool useSoundDevice = false;
    // Null where there is no store.
    ReviewService* reviewService = nullptr;
};

// What the game asks of whatever runs its frames.
struct AppSettings {
    int targetFrameRate = 30;
    bool keepScreenAwake = false;
    bool runInBackground = false;
};

// One launch of the game. It owns the scene and every service, and runs the phases of a frame in order. It
// has no window: whoever runs it pushes the input, calls `Frame` and draws. Only one exists at a time.
class App {
public:
    // Throws std::runtime_error, with a message for the player, when the save is in use or out of reach.
    explicit App(AppOptions options);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    static App& Current();
    const AppOptions& Options() const { return options; }
    Preferences& Store() { return *store; }

    void Frame(double realSeconds);

    void Quit() { wantsToQuit = true; }
    bool WantsToQuit() const { return wantsToQuit; }

    AppSettings settings;
    // Raised as the launch ends, while its scene still stands: the last moment to save what would be lost.
    Event<> ending;

private:
    // Makes the App current and ends the services, also when the constructor throws.
    struct Launch {
        explicit Launch(App& app);
        ~Launch();
    };

    AppOptions options;
    // Outlives the services, so that what they write as they end is saved too.
    std::unique_ptr<Preferences> store;
    Launch launch{*this};
    bool wantsToQuit = false;
};

}  // namespace Engine
