#pragma once

#include "engine/platform/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "support/GameTest.h"
#include "ui/shell/MenuManager.h"

// The game on its home screen, with room for nodes of the test's own.
class ShellFixture : public GameTest {
protected:
    void SetUp() override { Do("set int CompletedGuide 1\nlaunch\nwait 1\nsounds"); }
    static Engine::Node& Make(const std::string& xml) {
        return Engine::Instantiate(Engine::Templates::FromText(xml), Engine::Scene::Current().Root());
    }
    static Ui::MenuManager& Menu() { return *Ui::MenuManager::Instance(); }
    // Taps where a target is, whatever would take the press.
    void TapAt(const Engine::Node& target) {
        using Kind = Engine::InputEvent::Kind;
        for (const Kind kind : {Kind::TouchDown, Kind::TouchUp}) {
            Engine::InputEvent event{};
            event.kind = kind;
            event.position = target.WorldRect().Centre();
            Engine::Input::Push(event);
            Frames();
        }
    }
};
