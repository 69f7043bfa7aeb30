#include "core/flow/LoadingManager.h"

#include "core/save/LocalData.h"
#include "engine/App.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace Manager {

using namespace Engine;

void LoadingManager::Bind(Binder& bind) {
    bind.Field("progress", progress);
    bind.Field("progressText", progressText);
}

// No culture is set: the game writes and reads its numbers and dates the same way in every locale.
void LoadingManager::OnStart() {
    App::Current().settings = {.targetFrameRate = 60, .keepScreenAwake = true, .runInBackground = true};
    GameData::LocalData::InitData();
    StartRoutine(LoadMainScene());
}

Routine LoadingManager::LoadMainScene() {
    co_await kNextFrame;
    Scene& scene = Scene::Current();
    scene.BeginLoad("Main");
    while (scene.LoadProgress() < Scene::kHeldProgress) {
        ShowProgress(scene.LoadProgress());
        co_await kNextFrame;
    }
    ShowProgress(1);
    // One frame shows the full bar.
    co_await kNextFrame;
    scene.AllowActivation();
}

void LoadingManager::ShowProgress(float share) {
    progress->fillAmount = share;
    progressText->SetText(fmt::format("{}%", RoundToInt(share * 100)));
}

}  // namespace Manager
