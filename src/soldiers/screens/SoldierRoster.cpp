#include "soldiers/screens/SoldierRoster.h"

#include <algorithm>

#include "core/ObjectPool.h"
#include "core/ResourceManager.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Label.h"
#include "soldiers/SoldierManager.h"
#include "soldiers/cards/SoldierCard.h"

using namespace Engine;

namespace Soldier {

namespace {

constexpr char kCardItem[] = "SoldierCardItem";
constexpr float kFlightSeconds = 0.4f;

int ShownCards(const Node& grid) {
    return static_cast<int>(std::ranges::count_if(grid.Children(), &Node::IsActive));
}

}  // namespace

void SoldierRoster::Bind(Binder& bind) {
    bind.Field("foundSoldierList", foundSoldierList);
    bind.Field("notFoundTitle", notFoundTitle);
    bind.Field("notFoundSoldierList", notFoundSoldierList);
    bind.Field("cardFoundProgress", cardFoundProgress);
    bind.Field("tempSoldierCard", tempSoldierCard);
}

void SoldierRoster::Build() {
    if (!allSoldierCard.empty()) return;
    const auto [found, notFound] = SoldierManager::Instance()->GetListInfo();
    AddCards(found, *foundSoldierList);
    AddCards(notFound, *notFoundSoldierList);
    MarkTeam();
    RefreshCardProgress();
}

SoldierCard* SoldierRoster::GetSoldierCard(SoldierType type) const {
    const auto card = allSoldierCard.find(type);
    return card == allSoldierCard.end() ? nullptr : card->second.Get();
}

void SoldierRoster::Filter(std::optional<ElementalForce> element) {
    for (const auto& [type, card] : allSoldierCard)
        card->GetNode().SetActive(!element || card->BaseInfo()->elementalForce == *element);
    RefreshCardProgress();
}

void SoldierRoster::MarkTeam() {
    for (const auto& [type, card] : allSoldierCard)
        card->MarkMember(SoldierManager::Instance()->IsInTeam(type));
}

void SoldierRoster::SortFound() {
    if (allSoldierCard.empty()) return;
    for (const SoldierBaseInfo* soldier : SoldierManager::Instance()->GetListInfo().foundList) {
        Node& card = GetSoldierCard(soldier->type)->GetNode();
        card.SetParent(*foundSoldierList);
        card.SetAsLastSibling();
    }
    RefreshCardProgress();
}

void SoldierRoster::MoveTempSoldierCard(Vec2 pos, Vec2 targetPos, const SoldierBaseInfo& soldier,
                                        SoldierUpgradeInfo& entry, Callback completeCallback) {
    Node& card = tempSoldierCard->GetNode();
    tempSoldierCard->Init(soldier, entry);
    card.SetActive(true);
    card.SetPosition(pos);
    Tweens::WorldMove(card, targetPos, kFlightSeconds).RealTime().OnComplete([&card, completeCallback] {
        card.SetActive(false);
        completeCallback();
    });
}

void SoldierRoster::AddCards(const SoldierInfoList& soldiers, Node& grid) {
    const Template* item = Manager::ResourceManager::GetUiItem(kCardItem);
    for (const SoldierBaseInfo* soldier : soldiers) {
        auto& card = ObjectPool::Instance().Spawn(kCardItem, item, {}, grid).Require<SoldierCard>();
        card.GetNode().name = EnumName(soldier->type);
        card.Init(*soldier, SoldierManager::Instance()->GetSoldierUpgradeData(soldier->type));
        allSoldierCard.emplace(soldier->type, card);
    }
}

void SoldierRoster::RefreshCardProgress() {
    const int found = ShownCards(*foundSoldierList);
    const int notFound = ShownCards(*notFoundSoldierList);
    cardFoundProgress->SetParameter("value", found);
    cardFoundProgress->SetParameter("total", found + notFound);
    notFoundTitle->SetActive(notFound > 0);
}

}  // namespace Soldier
