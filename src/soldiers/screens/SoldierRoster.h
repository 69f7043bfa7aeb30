#pragma once

#include <map>
#include <optional>

#include "core/types/ElementalForce.h"
#include "engine/scene/Component.h"
#include "soldiers/collection/SoldierCollection.h"

namespace Engine {
class Label;
}

namespace Soldier {

class SoldierCard;
class SoldierCardBase;

// The two grids of the soldier tab, with a card for every soldier: those owned above, the rest below.
class SoldierRoster {
public:
    void Bind(Engine::Binder& bind);

    // Makes the cards, the first time it is called.
    void Build();
    // Null before the cards are made.
    SoldierCard* GetSoldierCard(SoldierType type) const;

    // Shows the cards of one element, or all of them.
    void Filter(std::optional<ElementalForce> element);
    void MarkTeam();
    // Brings the owned grid in line with the collection after an unlock.
    void SortFound();

    // Flies the spare card, showing this soldier, between two points of the screen.
    void MoveTempSoldierCard(Engine::Vec2 pos, Engine::Vec2 targetPos, const SoldierBaseInfo& soldier,
                             SoldierUpgradeInfo& entry, Engine::Callback completeCallback);

private:
    void AddCards(const SoldierInfoList& soldiers, Engine::Node& grid);
    void RefreshCardProgress();

    Engine::Ref<Engine::Node> foundSoldierList;
    Engine::Ref<Engine::Node> notFoundTitle;
    Engine::Ref<Engine::Node> notFoundSoldierList;
    Engine::Ref<Engine::Label> cardFoundProgress;
    Engine::Ref<SoldierCardBase> tempSoldierCard;
    std::map<SoldierType, Engine::Ref<SoldierCard>> allSoldierCard;
};

}  // namespace Soldier
