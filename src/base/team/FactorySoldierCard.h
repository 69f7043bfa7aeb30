#pragma once

#include "soldiers/cards/SoldierCardBase.h"

namespace Factory::Soldier {

// A card of the base's soldier list. A tap shows its soldier in the detail, whose own card has `isBattle`.
class FactorySoldierCard : public ::Soldier::SoldierCardBase {
public:
    void Selected();
    // Show and hide the mark of the base team.
    void JoinTeam() { selected->SetActive(true); }
    void QuitTeam() { selected->SetActive(false); }

private:
    void OnLoaded() override;
    void JudgeLock() override;
};

}  // namespace Factory::Soldier
