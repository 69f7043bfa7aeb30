#pragma once

#include "core/types/ElementalForce.h"
#include "engine/scene/Component.h"

namespace Engine {
struct Sprite;
}
namespace Ui {
class Dialog;
}

namespace Soldier {

class TeamPresets;

// Counts the puzzle team's members by element. It is a display, and changes nothing in the battle.
class ResonanceDialog : public Engine::Object {
public:
    void Bind(Engine::Binder& bind);
    bool IsOpen() const;
    void Open(const TeamPresets& team);
    void Close();

private:
    void ShowRow(ElementalForce element, int members);
    void LightUp(const TeamPresets& team);

    Engine::Ref<Ui::Dialog> resonanceDetail;
    // A row for each element, named after it.
    Engine::Ref<Engine::Node> resonanceList;
    // An image for each element, in their order.
    Engine::Ref<Engine::Node> resonanceArray;
    // Of an inactive row, and of an active one.
    std::vector<const Engine::Sprite*> resonanceBg;
};

}  // namespace Soldier
