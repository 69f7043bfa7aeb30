/*
 * Lays the maps out along a scrolling trail and shows which are open. The first Open builds the
 * items, and each Open then scrolls to the selected map and tints the locked ones afresh. Both
 * rely on the item of a map being the child of mapList at the map's number.
 */
#include "puzzle/map/MapListPage.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "puzzle/map/MapData.h"
#include "ui/kit/Dialog.h"

using namespace Engine;
using GameData::MapItem;

namespace Map {
namespace {

constexpr float kPatternOverlap = 80;
constexpr float kHeadroom = 300;
constexpr float kScrollSeconds = 0.2f;
constexpr float kMarkerDelay = 0.1f;
constexpr Vec2 kMarkerOffset{0, 320};
constexpr Color kUnlockedTint{1, 1, 1};
constexpr Color kLockedTint{0.5f, 0.5f, 0.5f};

}  // namespace

void MapListPage::Bind(Binder& bind) {
    bind.Field("mapDetail", mapDetail);
    bind.Field("mapListScrollRect", mapListScrollRect);
    bind.Field("mapList", mapList);
    bind.Field("mapLine", mapLine);
    bind.Field("mapCurrentInfo", mapCurrentInfo);
    bind.Field("mapItemPrefab", mapItemPrefab);
}

bool MapListPage::IsOpen() const { return mapDetail->IsOpen(); }

void MapListPage::Close() { mapDetail->Close(); }

void MapListPage::Open(const MapData& maps, MapItem selected, MapItem frontier, const OnChosen& onChosen) {
    // Built once, so the onChosen of the first Open serves all later ones.
    if (!std::exchange(isBuilt, true)) Build(maps, onChosen);
    mapDetail->Open();
    GoTo(mapList->Child(static_cast<int>(selected)));
    for (const MapInfo& map : maps.mapList) {
        Node& content = mapList->Child(static_cast<int>(map.mapItem)).At("Content");
        // The frontier map itself is open; only those beyond it are locked.
        const bool isLocked = map.mapItem > frontier;
        content.At<Image>("Icon").color = isLocked ? kLockedTint : kUnlockedTint;
        content.At("Lock").SetActive(isLocked);
    }
}

void MapListPage::Build(const MapData& maps, const OnChosen& onChosen) {
    // Counted before the loop adds children. It must be at least 1, as it divides below.
    const int patternCount = mapList->ChildCount();
    const float patternHeight = mapList->Size().y - kPatternOverlap;
    float top = 0;
    for (int i = 0; i < std::ssize(maps.mapList); ++i) {
        const MapInfo& map = maps.mapList[i];
        Node& item = i < patternCount ? mapList->Child(i) : Instantiate(*mapItemPrefab, *mapList);
        const int repeats = i / patternCount;
        // With 4 pattern items, index 9 gives 2 repeats over child 1: it sits where that child
        // does, two pattern heights further up.
        item.SetAnchoredPosition(mapList->Child(i % patternCount).AnchoredPosition() +
                                 Vec2{0, patternHeight * repeats});
        item.At<Image>("Content/Icon").sprite = map.levelIcon;
        item.At<Label>("Content/Name").SetTerm(map.TitleTerm());
        item.Require<Button>().onClick.Add(item, [onChosen, chosen = map.mapItem] { onChosen(chosen); });
        // After the loop this is the height of the last item, which sets the sizes below.
        top = item.AnchoredPosition().y;
    }
    mapList->SetSize({mapList->Size().x, top + kHeadroom});
    mapListScrollRect->Content().SetSize({mapListScrollRect->Content().Size().x, top + kHeadroom});
    mapLine->SetSize({mapLine->Size().x, top});
}

void MapListPage::GoTo(Node& item) {
    ScrollView& scroll = *mapListScrollRect;
    // The goal is the item's height as a share of the list's: 600 in a list of 2000 scrolls to
    // 0.3.
    Tweens::Value(
        scroll, [&scroll] { return scroll.NormalizedPosition().y; },
        [&scroll](float y) {
            scroll.SetNormalizedPosition({0, y});
        },
        item.AnchoredPosition().y / mapList->Size().y, kScrollSeconds)
        .RealTime();
    scroll.AfterReal(kMarkerDelay,
                     [this, &item] { mapCurrentInfo->SetPosition(item.ToWorld(kMarkerOffset)); });
}

}  // namespace Map
