#pragma once

#include "ui/kit/Dialog.h"

namespace Manager {

// Asks before the game is quit.
class QuitGameManager : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

    // `callback` runs each time the player has chosen to stay.
    void Init(Engine::Callback callback) { closeCallback = std::move(callback); }
    void OpenDetail() { panel->Open(); }
    void CloseDetail() { panel->Close(closeCallback); }
    void QuitGame();

private:
    Engine::Ref<Ui::Dialog> panel;
    Engine::Callback closeCallback;
};

}  // namespace Manager
