#pragma once

#include "engine/scene/Component.h"

namespace Controller {
class TipWindow;
}
namespace Engine {
class Label;
}

namespace Soldier {

struct SoldierBaseInfo;

// The skills in the soldier detail, and the tip that describes the one tapped.
class SkillPanel : public Engine::Object {
public:
    void Bind(Engine::Binder& bind);
    void Start();
    void Show(const SoldierBaseInfo& shown, int level);

private:
    void OpenSkillDetail(int index);

    Engine::Ref<Engine::Node> skillList;
    Engine::Ref<Controller::TipWindow> skillWin;
    Engine::Ref<Engine::Label> skillDesText;
    const SoldierBaseInfo* soldier = nullptr;
};

}  // namespace Soldier
