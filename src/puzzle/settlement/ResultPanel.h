#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

namespace Zumblo {

class RunResult;

// The victory or the fail panel. It unrolls in real time, and its buttons work once they are all there.
class ResultPanel : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

    void Open(const RunResult& result);
    // Takes no more presses.
    void Close();

private:
    void OnLoaded() override;
    void Show(const RunResult& result);
    void PlayOpening();
    void SetPressable(bool isPressable);

    std::vector<Engine::Ref<Engine::Button>> buttons;
    // Of "Content", as the template has it.
    Engine::Vec2 contentSize;
    Engine::Tween motion;
};

}  // namespace Zumblo
