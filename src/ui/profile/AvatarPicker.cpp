/*
 * Keeps two indices, the worn avatar and the picked one, and redraws the marks, the preview and
 * the confirm button from them in one place. The owner passes the saved index to `Wear`, `Show`
 * fills the grid on first use, and a tap changes only the pick. `ScrollToWorn` looks up a cell, so
 * it needs a built grid.
 */
#include "ui/profile/AvatarPicker.h"

#include "core/audio/Audio.h"
#include "core/utils/ViewUtils.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "ui/kit/RowList.h"

using namespace Engine;

namespace User {
namespace {

constexpr float kScrollTime = 0.2f;

}  // namespace

void AvatarPicker::Bind(Binder& bind) {
    bind.Field("avatarImages", avatarImages);
    bind.Field("changeAvatarScrollView", changeAvatarScrollView);
    bind.Field("avatarList", avatarList);
    bind.Field("changeFrame", changeFrame);
    bind.Field("avatarSelected", avatarSelected);
    bind.Field("changeAvatarBtn", changeAvatarBtn);
    bind.Field("detailUserAvatar", detailUserAvatar);
}

void AvatarPicker::Wear(int index) {
    wornAvatar = currentSelectAvatar = index;
    // The worn index may be set before the grid exists. There is no cell to hang the marks on
    // then, and `Show` places them later.
    if (avatarList->ChildCount() > 0) ShowMarkers();
}

void AvatarPicker::Show() {
    // Built once only, since filling the cells again would add a second click listener to each.
    if (avatarList->ChildCount() == 0) {
        Ui::ShowRows(*avatarList, "Ui/AvatarItem", Count(), [this](Node& cell, int index) {
            cell.At<Image>("Icon").sprite = Picture(index);
            cell.Require<Button>().onClick.Add(*this, [this, index] { Pick(index); });
        });
    }
    ShowMarkers();
}

void AvatarPicker::ScrollToWorn() {
    Utils::ScrollTo(*changeAvatarScrollView, avatarList->Child(wornAvatar), kScrollTime);
}

void AvatarPicker::Pick(int index) {
    currentSelectAvatar = index;
    Audio::Play(Audio::AudioType::Click);
    ShowMarkers();
}

void AvatarPicker::ShowMarkers() {
    // A single node for each mark moves from cell to cell, so the cell it leaves needs no
    // clearing.
    avatarSelected->SetParent(avatarList->Child(wornAvatar).At("Selected"), false);
    changeFrame->SetParent(avatarList->Child(currentSelectAvatar).At("SelectFrame"), false);
    detailUserAvatar->sprite = Picture(currentSelectAvatar);
    changeAvatarBtn->SetActive(currentSelectAvatar != wornAvatar);
}

}  // namespace User
