/*
 * Hands each card of the table to its cell and runs the entrance's red dot. The table is read by
 * the name bound from the scene, and cells and cards are matched by position. The dot is raised at
 * start and lowered when the panel opens; nothing of it is saved, so the next launch raises it
 * again.
 */
#include "shop/monthlycard/MonthlyCardManager.h"

#include <algorithm>

#include "core/BaseAction.h"
#include "engine/records/Table.h"
#include "engine/scene/Binder.h"
#include "shop/monthlycard/MonthlyCardData.h"
#include "shop/monthlycard/MonthlyCardItem.h"
#include "ui/kit/Dialog.h"
#include "ui/kit/RedDot.h"

using namespace Engine;

namespace Store::MonthlyCard {

void MonthlyCardManager::Bind(Binder& bind) {
    bind.Field("monthlyCardData", monthlyCardData);
    bind.Field("entrance", entrance);
    bind.Field("entranceTip", entranceTip);
    bind.Field("detail", detail);
    bind.Field("info", info);
    bind.Action("OpenDetail", &MonthlyCardManager::OpenDetail);
    bind.Action("CloseDetail", &MonthlyCardManager::CloseDetail);
}

void MonthlyCardManager::Init() {
    const auto& cards = Data().vipInfos;
    // The shorter side sets the count: three cards and two cells fill two cells, and the third
    // card is not shown.
    const int count = std::min(static_cast<int>(cards.size()), info->ChildCount());
    for (int index = 0; index < count; ++index)
        info->Child(index).Require<MonthlyCardItem>().Init(cards[index]);
}

const MonthlyCardData& MonthlyCardManager::Data() const {
    return LoadTable<MonthlyCardData>(monthlyCardData);
}

void MonthlyCardManager::OnStart() { ShowEntranceTip(true); }

void MonthlyCardManager::OpenDetail() {
    if (detail->IsOpen()) return;
    detail->Open();
    ShowEntranceTip(false);
}

void MonthlyCardManager::CloseDetail() { detail->Close(); }

void MonthlyCardManager::ShowEntranceTip(bool isShown) {
    entranceTip->SetCount(isShown ? 1 : 0);
    // The more menu is told under the entrance's id, in step with the dot itself.
    BaseAction::MoreState(entrance->Id(), isShown);
}

}  // namespace Store::MonthlyCard
