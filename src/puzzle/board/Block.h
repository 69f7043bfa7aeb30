#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class SpriteRenderer;
}
namespace Zumblo::Soldier {
class SoldierCharacter;
}

namespace Zumblo::Block {

// One cell: a part of a piece, or a loose one. A soldier may ride on it.
class Block : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

    // Seats a new soldier of the puzzle team.
    void SetSoldier();
    // Lights up for a moment.
    void Flash();
    // The cell goes, and its soldier leaves for the battle.
    void Clear();
    // The cell goes, and its soldier with it.
    void ClearAll();

    Engine::Ref<Soldier::SoldierCharacter> SoldierCharacter;

private:
    void OnEnable() override;

    Engine::Ref<Engine::SpriteRenderer> flash;
};

}  // namespace Zumblo::Block
