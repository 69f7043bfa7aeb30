/*
 * Passes a tap on a list card to SoldierList as the new selection. A card with isBattle gets
 * neither the tap handler nor the lock check.
 */
#include "base/team/FactorySoldierCard.h"

#include "base/team/SoldierList.h"
#include "engine/widgets/Button.h"

namespace Factory::Soldier {

void FactorySoldierCard::OnLoaded() {
    SoldierCardBase::OnLoaded();
    if (!isBattle) GetNode().Require<Engine::Button>().onClick.Add(*this, [this] { Selected(); });
}

void FactorySoldierCard::Selected() { SoldierList::Instance()->SetCurrentSelectSoldier(*this); }

void FactorySoldierCard::JudgeLock() {
    if (!isBattle) SoldierCardBase::JudgeLock();
}

}  // namespace Factory::Soldier
