/*
 * Spawns a card for each listed soldier into one of two grids and keeps the cards by type, so that
 * they can be found, filtered and moved later. Build reads both lists, and SortFound later brings
 * over the cards of soldiers found since. The progress is counted from the grids themselves, so
 * whatever shows, hides or moves cards here ends by counting again.
 */
#include "soldiers/cards/CardGrids.h"

#include <algorithm>

#include "core/ObjectPool.h"
#include "core/ResourceManager.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Label.h"
#include "soldiers/SoldierManager.h"

using namespace Engine;

namespace Soldier {

namespace {

int ShownCards(const Node& grid) {
    // Inactive cards are left out, so under a filter the progress is that of one element: 3 found
    // and 5 others on show read as 3 of 8.
    return static_cast<int>(std::ranges::count_if(grid.Children(), &Node::IsActive));
}

}  // namespace

void CardGrids::Bind(Binder& bind) {
    bind.Field("foundSoldierList", foundSoldierList);
    bind.Field("notFoundTitle", notFoundTitle);
    bind.Field("notFoundSoldierList", notFoundSoldierList);
    bind.Field("cardFoundProgress", cardFoundProgress);
}

void CardGrids::Build(const std::string& cardItem) {
    const auto [found, notFound] = SoldierManager::Instance()->GetListInfo();
    AddCards(cardItem, found, *foundSoldierList);
    AddCards(cardItem, notFound, *notFoundSoldierList);
    RefreshCardProgress();
}

SoldierCardBase* CardGrids::Find(SoldierType type) const {
    const auto card = allSoldierCard.find(type);
    return card == allSoldierCard.end() ? nullptr : card->second.Get();
}

void CardGrids::Filter(std::optional<ElementalForce> element) {
    for (const auto& [type, card] : allSoldierCard)
        card->GetNode().SetActive(!element || card->BaseInfo()->elementalForce == *element);
    RefreshCardProgress();
}

void CardGrids::SortFound() {
    // Before Build there are no cards, and Find would return the null that the loop dereferences.
    if (!IsBuilt()) return;
    for (const SoldierBaseInfo* soldier : SoldierManager::Instance()->GetListInfo().foundList) {
        Node& card = Find(soldier->type)->GetNode();
        card.SetParent(*foundSoldierList);
        // Sending each card to the end in turn leaves the grid in the list's order, whatever order
        // it had before.
        card.SetAsLastSibling();
    }
    RefreshCardProgress();
}

void CardGrids::AddCards(const std::string& cardItem, const SoldierInfoList& soldiers, Node& grid) {
    const Template* item = Manager::ResourceManager::GetUiItem(cardItem);
    for (const SoldierBaseInfo* soldier : soldiers) {
        auto& card = ObjectPool::Instance().Spawn(cardItem, item, {}, grid).Require<SoldierCardBase>();
        card.GetNode().name = EnumName(soldier->type);
        card.Init(*soldier, SoldierManager::Instance()->GetSoldierUpgradeData(soldier->type));
        allSoldierCard.emplace(soldier->type, card);
    }
}

void CardGrids::RefreshCardProgress() {
    const int found = ShownCards(*foundSoldierList);
    const int notFound = ShownCards(*notFoundSoldierList);
    cardFoundProgress->SetParameter("value", found);
    cardFoundProgress->SetParameter("total", found + notFound);
    // The title also goes when a filter hides the last card under it.
    notFoundTitle->SetActive(notFound > 0);
}

}  // namespace Soldier
