/*
 * Shows the maps as a scrolling list with a marker at the current one. WireEntries has to run
 * first, since it sets the count that the tinting and the scrolling go by. Opening refreshes the
 * entries and then scrolls to the current map.
 */
#include "base/map/MapListPanel.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "ui/kit/Dialog.h"

using namespace Engine;

namespace Factory::Map {
namespace {

constexpr float kScrollTime = 0.2f;
constexpr Color kUnreachedTint{0.5f, 0.5f, 0.5f};
constexpr Vec2 kMarkerOffset{0, 280};

}  // namespace

void MapListPanel::Bind(Binder& bind) {
    bind.Field("detail", detail);
    bind.Field("list", list);
    bind.Field("listScrollRect", listScrollRect);
    bind.Field("currentInfo", currentInfo);
}

// Call it once, as each call adds another click handler to the entries. The handlers hold their
// own copies of the callback and map number, because they outlive this call.
void MapListPanel::WireEntries(int count, const std::function<void(int)>& onClick) {
    mapCount = count;
    for (int map = 1; map <= mapCount; ++map)
        list->Child(map).Require<Button>().onClick.Add(*this, [onClick, map] { onClick(map); });
}

void MapListPanel::Open(int curMap) {
    if (detail->IsOpen()) return;
    RefreshList(curMap);
    detail->Open();
    // The last map scrolls to the very end; others use their share of the list's height, so an
    // entry at 600 in a list of 2400 goes to 0.25.
    const float height = curMap == mapCount ? 1 : list->Child(curMap).AnchoredPosition().y / list->Size().y;
    Tweens::Value(
        *this, [this] { return listScrollRect->NormalizedPosition(); },
        [this](Vec2 position) { listScrollRect->SetNormalizedPosition(position); }, {0, height}, kScrollTime)
        .RealTime();
}

void MapListPanel::Close() { detail->Close(); }

void MapListPanel::RefreshList(int curMap) {
    // Maps beyond the current one are greyed, and the rest return to white, so a refresh after
    // moving on clears the tint of the newly reached map.
    for (int map = 1; map <= mapCount; ++map)
        list->Child(map).At<Image>("Image").color = map > curMap ? kUnreachedTint : kWhite;
    currentInfo->SetLocalPosition(list->Child(curMap).LocalPosition() + kMarkerOffset);
}

}  // namespace Factory::Map
