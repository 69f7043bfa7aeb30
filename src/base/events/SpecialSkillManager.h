#pragma once

#include "base/events/Boost.h"
#include "engine/scene/Component.h"

namespace Ui {
class Dialog;
}

namespace Factory::GameEvent {

// The base's three timed boosts and the dialog that offers them.
class SpecialSkillManager : public Engine::Component {
public:
    SpecialSkillManager();
    void Bind(Engine::Binder& bind) override;
    void OpenDetail();
    void CloseDetail();

private:
    void OnStart() override;

    Engine::Ref<Ui::Dialog> detail;
    Boost income;
    Boost attack;
    Boost speed;
};

}  // namespace Factory::GameEvent
