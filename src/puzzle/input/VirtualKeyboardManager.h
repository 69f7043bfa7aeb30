#pragma once

#include "engine/scene/Component.h"

namespace Setting {

class KeyboardController;

// Binds the on-screen keys to the board's moves.
class VirtualKeyboardManager : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

private:
    void OnStart() override;

    Engine::Ref<KeyboardController> leftBtn;
    Engine::Ref<KeyboardController> rightBtn;
    Engine::Ref<KeyboardController> downBtn;
    Engine::Ref<KeyboardController> rotateBtn;
    Engine::Ref<KeyboardController> fallDownBtn;
};

}  // namespace Setting
