#pragma once

#include "core/Singleton.h"
#include "engine/motion/Tween.h"

namespace MainTab {
class TabCallback;
}

namespace Factory {

namespace GameEvent {
class EventManager;
}
namespace Offline {
class OfflineManager;
}

// The base tab as a whole: what happens on entering and leaving it, the menus that slide in, and the anchors
// under which the base's objects are placed. The base works on while another tab shows; it is only not drawn.
class FactoryManager : public Singleton<FactoryManager> {
public:
    void Bind(Engine::Binder& bind) override;

    void OpenFactoryEvent();
    void CloseFactoryEvent();
    // Requests nest: the menus leave once each showing has been taken back.
    void HandleHomeMenu(bool isShow);

    // Whether the base page is showing.
    bool IsEnterFactory = false;
    Engine::Ref<Engine::Node> CurrentMap;
    Engine::Ref<Engine::Node> SoldierLeavePoint;
    // The parent of pooled units and effects.
    Engine::Ref<Engine::Node> ResourceParent;
    // For bars, numbers and bubbles, with 64 of its units to a world unit.
    Engine::Ref<Engine::Node> WorldCanvas;

private:
    void OnStart() override;
    void SetEntered(bool isEntered);
    void EnterFirstTime();

    Engine::Ref<MainTab::TabCallback> factoryEntrance;
    Engine::Ref<Engine::Node> tabMainState;
    Engine::Ref<Engine::Node> tabBattleState;
    Engine::Ref<Engine::Node> topHandle;
    Engine::Ref<Engine::Node> leftHandle;
    Engine::Ref<Engine::Node> rightHandle;
    Engine::Ref<GameEvent::EventManager> eventManager;
    Engine::Ref<Offline::OfflineManager> offlineManager;
    Engine::Ref<Engine::Node> world;
    Engine::Ref<Engine::Node> cameras;
    Engine::Tween homeMenuSequence;
    int openDetailCount = 0;
    bool isInit = false;
};

}  // namespace Factory
