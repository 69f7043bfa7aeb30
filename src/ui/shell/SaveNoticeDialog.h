#pragma once

#include "ui/kit/Dialog.h"

namespace Engine {
class Label;
}

namespace Ui {

// Tells the player of trouble with the save, one notice at a time. A notice waits for the home screen, so
// that it never covers a run.
class SaveNoticeDialog : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

private:
    void OnUpdate() override;

    Engine::Ref<Dialog> dialog;
    Engine::Ref<Engine::Label> message;
    Engine::Ref<Engine::Node> home;
};

}  // namespace Ui
