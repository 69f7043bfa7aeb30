#pragma once

#include <map>
#include <optional>

#include "core/types/ElementalForce.h"
#include "soldiers/cards/SoldierCardBase.h"
#include "soldiers/collection/SoldierCollection.h"

namespace Soldier {

// A card for every soldier, in two grids: those found and those not found yet, with a count of them.
class CardGrids {
public:
    void Bind(Engine::Binder& bind);

    bool IsBuilt() const { return !allSoldierCard.empty(); }
    // Makes the cards from the interface item of that name.
    void Build(const std::string& cardItem);
    // Null before the cards are made.
    SoldierCardBase* Find(SoldierType type) const;
    // Shows the soldiers of one element, or all.
    void Filter(std::optional<ElementalForce> element);
    // Puts the cards of the found soldiers into their grid, in the collection's order.
    void SortFound();

protected:
    std::map<SoldierType, Engine::Ref<SoldierCardBase>> allSoldierCard;

private:
    void AddCards(const std::string& cardItem, const SoldierInfoList& soldiers, Engine::Node& grid);
    void RefreshCardProgress();

    Engine::Ref<Engine::Node> foundSoldierList;
    Engine::Ref<Engine::Node> notFoundTitle;
    Engine::Ref<Engine::Node> notFoundSoldierList;
    Engine::Ref<Engine::Label> cardFoundProgress;
};

}  // namespace Soldier
