/*
 * Plays the popup of received rewards on one tween, `motion`, which opening and closing each kill
 * and replace. `OpenAnim` fades in the content and title, has `Stamp` insert an entrance for each
 * row, and appends the closing text last. The close button is held until that whole sequence
 * completes.
 */
#include "economy/rewards/GetAssetAnim.h"

#include "core/audio/Audio.h"
#include "core/utils/GridUtils.h"
#include "economy/RewardItem.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/GridLayout.h"
#include "engine/widgets/Label.h"
#include "ui/kit/RowList.h"

using namespace Engine;

namespace Ui {
namespace {

constexpr float kFadeTime = 0.4f;
constexpr float kRowStep = 0.15f;
constexpr float kRowStartScale = 2;
constexpr float kRowFadeTime = 0.23f;
constexpr float kRowScaleTime = 0.3f;
constexpr float kRaysTurnTime = 24;

}  // namespace

void GetAssetAnim::Bind(Binder& bind) {
    bind.Field("content", content);
    bind.Field("title", title);
    bind.Field("rays", rays);
    bind.Field("list", list);
    bind.Field("closeBtn", closeBtn);
    bind.Field("closeText", closeText);
    bind.Action("CloseAnim", &GetAssetAnim::CloseAnim);
}

// Taken before `MakeRoomFor` first resizes the list, as each opening has to measure from the same
// size.
void GetAssetAnim::OnLoaded() { listSize = list->Size(); }

void GetAssetAnim::OnStart() {
    Utils::AutoGridLayoutSize(list->Require<GridLayout>(), list->Size().x);
    Tweens::Rotate(*rays, -360, kRaysTurnTime).Ease(Ease::Linear).Loops(kForever).RealTime();
}

void GetAssetAnim::OpenAnim(const std::vector<Asset::RewardInfo>& rewards) {
    GetNode().SetActive(true);
    GetNode().Require<Canvas>().BringToFront();
    title->SetScale({0, 1});
    closeText->color = {1, 1, 1, 0};
    closeBtn->isHeld = true;
    content->takesTouches = true;

    // A closing fade that is still running would otherwise hide the popup just after it was opened
    // again.
    motion.Kill();
    motion = Tweens::Sequence(*this)
                 .RealTime()
                 .Insert(0, Tweens::Fade(*content, 1, kFadeTime))
                 .Insert(0, Tweens::ScaleX(*title, 1, kFadeTime).Ease(Ease::OutBack))
                 .OnStart([] { Audio::Play(Audio::AudioType::UpgradeEffect); })
                 .OnComplete([this] { closeBtn->isHeld = false; });
    MakeRoomFor(static_cast<int>(rewards.size()));
    // `Stamp` inserts into `motion`, so the new sequence has to exist by now.
    ShowRows(*list, "Ui/RewardItem", static_cast<int>(rewards.size()), [&](Node& row, int index) {
        row.Require<Asset::RewardItem>().SetRewardItem(rewards[index]);
        Stamp(row, index);
    });
    // Appended once the rows are in, so that it begins after the last of them has landed.
    motion.Append(Tweens::Fade(*closeText, 1, kFadeTime));
}

void GetAssetAnim::CloseAnim() {
    // Keeps another press from starting the fade over.
    closeBtn->isHeld = true;
    content->takesTouches = false;
    motion.Kill();
    motion =
        Tweens::Fade(*content, 0, kFadeTime).RealTime().OnComplete([this] { GetNode().SetActive(false); });
}

void GetAssetAnim::MakeRoomFor(int count) {
    const auto& grid = list->Require<GridLayout>();
    const auto fits = [&](Vec2 room) {
        const int columns = grid.ColumnsIn(room.x);
        // The row count is rounded up: 7 rewards in 3 columns need (7 + 2) / 3 = 3 rows.
        return grid.BlockSize(columns, (count + columns - 1) / columns).y <= room.y;
    };
    // Each pass widens the room by one cell and its spacing, and the height by the same factor. A
    // width of 600 with cells of 180 and a spacing of 20 becomes 800, and the list is then scaled
    // by 600 / 800 = 0.75, so it covers the same area as before.
    Vec2 room = listSize;
    while (!fits(room)) room = room * (1 + (grid.cellSize.x + grid.spacing.x) / room.x);
    list->SetSize(room);
    list->SetScale(listSize.x / room.x);
}

void GetAssetAnim::Stamp(Node& row, int index) {
    auto& group = row.Require<CanvasGroup>();
    // Set at once, as the row's tweens begin later and it would stand there in full until then.
    group.alpha = 0;
    row.SetScale(kRowStartScale);
    // Row 0 starts at 0.4 seconds, when the content has faded in, and row 2 at 0.4 + 2 * 0.15 =
    // 0.7. The entrances last longer than a step, so neighbouring rows overlap.
    const float at = kFadeTime + kRowStep * static_cast<float>(index);
    motion.Insert(at, Tweens::Fade(group, 1, kRowFadeTime));
    motion.Insert(
        at, Tweens::Scale(row, 1, kRowScaleTime).OnStart([] { Audio::Play(Audio::AudioType::GiftGet); }));
}

}  // namespace Ui
