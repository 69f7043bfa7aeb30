/*
 * Binds the quit dialog and its two actions: one closes the panel, the other asks the running app
 * to quit.
 */
#include "ui/shell/QuitGameManager.h"

#include "engine/App.h"
#include "engine/scene/Binder.h"

namespace Manager {

void QuitGameManager::Bind(Engine::Binder& bind) {
    bind.Field("panel", panel);
    bind.Action("CloseDetail", &QuitGameManager::CloseDetail);
    bind.Action("QuitGame", &QuitGameManager::QuitGame);
}

void QuitGameManager::QuitGame() { Engine::App::Current().Quit(); }

}  // namespace Manager
