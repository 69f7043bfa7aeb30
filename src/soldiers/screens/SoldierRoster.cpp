/*
 * Adds team marks and a flying card to the card grids. Build makes the cards once, and MarkTeam
 * can then be called again whenever the team changes. The flight uses one spare card of its own,
 * so the grid's cards stay where they are.
 */
#include "soldiers/screens/SoldierRoster.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "soldiers/SoldierManager.h"
#include "soldiers/cards/SoldierCard.h"

using namespace Engine;

namespace Soldier {

namespace {

constexpr char kCardItem[] = "SoldierCardItem";
constexpr float kFlightSeconds = 0.4f;

}  // namespace

void SoldierRoster::Bind(Binder& bind) {
    CardGrids::Bind(bind);
    bind.Field("tempSoldierCard", tempSoldierCard);
}

void SoldierRoster::Build() {
    if (IsBuilt()) return;
    CardGrids::Build(kCardItem);
    // New cards have not been compared with the team yet, so they are marked at once.
    MarkTeam();
}

SoldierCard* SoldierRoster::GetSoldierCard(SoldierType type) const {
    // The cast is unchecked: it relies on each card made from kCardItem being a SoldierCard.
    return static_cast<SoldierCard*>(Find(type));
}

void SoldierRoster::MarkTeam() {
    for (const auto& [type, card] : allSoldierCard)
        GetSoldierCard(type)->MarkMember(SoldierManager::Instance()->IsInTeam(type));
}

void SoldierRoster::MoveTempSoldierCard(Vec2 pos, Vec2 targetPos, const SoldierBaseInfo& soldier,
                                        SoldierUpgradeInfo& entry, Callback completeCallback) {
    Node& card = tempSoldierCard->GetNode();
    tempSoldierCard->Init(soldier, entry);
    card.SetActive(true);
    card.SetPosition(pos);
    Tweens::WorldMove(card, targetPos, kFlightSeconds)
        .RealTime()
        .OnComplete([&card, completeCallback = std::move(completeCallback)] {
            // The card is hidden before the callback, so a callback that starts another flight
            // keeps its card visible.
            card.SetActive(false);
            completeCallback();
        });
}

}  // namespace Soldier
