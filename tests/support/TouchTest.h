#pragma once

#include "engine/platform/Input.h"
#include "support/EngineTest.h"

// An EngineTest with a canvas and fingers. Each gesture is followed by a frame.
class TouchTest : public EngineTest {
protected:
    using Kind = Engine::InputEvent::Kind;

    // Makes a canvas that fills the screen and holds these nodes.
    Engine::Node& Ui(const std::string& xml) {
        return Make(R"(<Node anchor="screen"><Canvas/>)" + xml + "</Node>");
    }

    void Send(Engine::InputEvent event) {
        Engine::Input::Push(std::move(event));
        Frames();
    }
    void Down(Engine::Vec2 at, int touch = 0) { Send({Kind::TouchDown, touch, at}); }
    void MoveTo(Engine::Vec2 at, int touch = 0) { Send({Kind::TouchMove, touch, at}); }
    void Up(Engine::Vec2 at, int touch = 0) { Send({Kind::TouchUp, touch, at}); }
    void Tap(Engine::Vec2 at) {
        Down(at);
        Up(at);
    }
    void Swipe(Engine::Vec2 from, Engine::Vec2 to) {
        constexpr int kSteps = 10;
        Down(from);
        for (int i = 1; i <= kSteps; ++i) MoveTo(Lerp(from, to, static_cast<float>(i) / kSteps));
        Up(to);
    }
};
