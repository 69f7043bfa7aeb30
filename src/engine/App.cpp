/*
 * Holds the one running `App` and drives its frames. `Launch` claims `current` and ends leftover
 * services, and does the reverse when it is destroyed. `Frame` advances the time first and commits
 * the store last; in between, each stage works on what the earlier ones did in the same frame.
 */
#include "engine/App.h"

#include <stdexcept>

#include "engine/base/Callback.h"
#include "engine/base/Service.h"
#include "engine/motion/Animator.h"
#include "engine/motion/TweenPlayer.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "engine/render/CameraRig.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/widgets/KeptApart.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/PointerDispatcher.h"
#include "engine/world/Physics.h"

namespace Engine {
namespace {

App* current = nullptr;

}  // namespace

App::Launch::Launch(App& app) {
    // Checked before anything is touched, so a refused second `App` leaves the running one's
    // services alone.
    if (current) throw std::logic_error("an App is already running");
    EndServices();
    current = &app;
}

App::Launch::~Launch() {
    // Services end while `current` is still set, so `App::Current` doesn't throw if one of them
    // asks for it.
    EndServices();
    current = nullptr;
}

// `appOptions` has been moved from when the store is made, so the folder comes from `options`,
// which has to be initialized first.
App::App(AppOptions appOptions)
    : options(std::move(appOptions)), store(std::make_unique<Preferences>(options.saveFolder)) {
    Random::Stream() = RandomStream(options.seed);
    Screen::SetWindowSize(options.windowSize);
}

App::~App() {
    // A destructor must not throw, and the scene is taken down whatever a handler did.
    Guarded([this] { ending(); });
    Scene::Current().Clear();
}

App& App::Current() {
    if (!current) throw std::logic_error("no App is running");
    return *current;
}

void App::Frame(double realSeconds) {
    Scene& scene = Scene::Current();
    Time::Advance(realSeconds);

    // Input.
    Input::BeginFrame();
    Service<PointerDispatcher>().Run();

    // The game's steps.
    scene.RunFirstFrameSteps();
    Service<Physics>().RunContacts();
    scene.RunUpdates();
    Service<Scheduler>().Run();

    // Motion.
    Service<TweenPlayer>().Advance();
    Animator::AdvanceAll();

    // Settling what the frame did.
    scene.RunLateUpdates();
    // Comes after the late updates, so that layout changes made there are settled in this frame.
    Layout::SettleAll();
    Service<CameraRig>().Advance();
    KeptApart::SettleAll();

    scene.EndFrame();
    store->Commit();
}

}  // namespace Engine
