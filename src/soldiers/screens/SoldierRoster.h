#pragma once

#include "soldiers/cards/CardGrids.h"

namespace Soldier {

class SoldierCard;

// The cards of the soldier tab, with the marks of the puzzle team and the card that flies to a team slot.
class SoldierRoster : public CardGrids {
public:
    void Bind(Engine::Binder& bind);

    // Makes the cards, the first time it is called.
    void Build();
    // Null until then.
    SoldierCard* GetSoldierCard(SoldierType type) const;
    void MarkTeam();
    // Flies a copy of a soldier's card between two points of the screen.
    void MoveTempSoldierCard(Engine::Vec2 pos, Engine::Vec2 targetPos, const SoldierBaseInfo& soldier,
                             SoldierUpgradeInfo& entry, Engine::Callback completeCallback);

private:
    Engine::Ref<SoldierCardBase> tempSoldierCard;
};

}  // namespace Soldier
