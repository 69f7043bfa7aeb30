/*
 * Fills the strategy dialog from the current selection, which it reads from `MapManager` on each
 * `ResetDetail` and doesn't store. One half shows the map tiles and title, the other looks up the
 * level's element and builds a row for each element that it resists or is weak to.
 */
#include "puzzle/map/MapStrategyDialogView.h"

#include "engine/scene/Binder.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "puzzle/map/MapManager.h"
#include "puzzle/map/StrategyItem.h"
#include "soldiers/BaseUtils.h"
#include "soldiers/SoldierManager.h"
#include "ui/kit/RowList.h"

using namespace Engine;
using namespace Soldier;

namespace Map {
namespace {

// Null stands for no neighbour and hides the tile; its old sprite stays but isn't seen.
void ShowTile(Image& tile, const MapInfo* map) {
    tile.GetNode().SetActive(map != nullptr);
    if (map) tile.sprite = map->levelIcon;
}

}  // namespace

void MapStrategyDialogView::Bind(Binder& bind) {
    bind.Field("title", title);
    bind.Field("prevMap", prevMap);
    bind.Field("currentMap", currentMap);
    bind.Field("nextMap", nextMap);
    bind.Field("elementIcon", elementIcon);
    bind.Field("notRestraint", notRestraint);
    bind.Field("resistItem", resistItem);
    bind.Field("weaknessItem", weaknessItem);
    bind.Field("resistList", resistList);
    bind.Field("weaknessList", weaknessList);
    bind.Field("elementItemPrefab", elementItemPrefab);
    bind.Field("closeBtn", closeBtn);
}

void MapStrategyDialogView::ResetDetail() {
    ShowMaps();
    ShowElements();
}

void MapStrategyDialogView::ShowMaps() {
    const MapManager& maps = *MapManager::Instance();
    // The ends are tested before `MapAfter` is called, so it is never asked for a map before the
    // first or after the last.
    ShowTile(*prevMap,
             maps.GetNowSelectMapIsFirst() ? nullptr : maps.FindMapInfo(MapAfter(maps.SelectedMap(), -1)));
    ShowTile(*nextMap,
             maps.GetNowSelectMapIsLast() ? nullptr : maps.FindMapInfo(MapAfter(maps.SelectedMap(), 1)));
    ShowTile(*currentMap, &maps.MapInfo());
    title->SetTerm(maps.MapInfo().TitleTerm());
}

void MapStrategyDialogView::ShowElements() {
    const ElementalForce element = MapManager::Instance()->SelectLevelInfo().elementalForce;
    // `Normal` means that no element has an edge here, so the notice takes the place of both
    // lists.
    const bool hasElement = element != ElementalForce::Normal;
    elementIcon->sprite = SoldierManager::Instance()->GetElementImage(element);
    notRestraint->SetActive(!hasElement);
    resistItem->SetActive(hasElement);
    weaknessItem->SetActive(hasElement);
    // The lists aren't cleared on this path; their rows are rebuilt when a level with an element
    // is shown.
    if (!hasElement) return;

    const auto fill = [&](Node& list, RestraintType type) {
        const auto rows = BaseUtils::GetElementRestraintElementalForces(element, type);
        // A lookup without a result counts as an empty list, so rows from an earlier level don't
        // remain.
        Ui::ShowRows<StrategyItem>(
            list, elementItemPrefab, rows.value_or(std::vector<ElementRestraintInfo>{}),
            [](StrategyItem& row, const ElementRestraintInfo& info) { row.Init(info); });
    };
    fill(*resistList, RestraintType::Resist);
    fill(*weaknessList, RestraintType::Weakness);
}

}  // namespace Map
