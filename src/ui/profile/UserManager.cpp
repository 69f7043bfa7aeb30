/*
 * Holds the profile record and keeps the main screen, the detail dialog and the rename dialog in
 * step with it. Creation loads the record or makes one, and the start draws from it, so loading
 * must come first. Experience, a new avatar and a new name follow the same path: change
 * `userInfo`, save it, then redraw. The picker keeps its own pick, which enters the record only in
 * `SetNewUserAvatar`. Renames are free while free changes are left and cost diamonds after that.
 */
#include "ui/profile/UserManager.h"

#include <fmt/format.h>

#include "core/BaseAction.h"
#include "core/save/Key.h"
#include "core/save/SavedRecord.h"
#include "core/utils/Saturate.h"
#include "economy/AssetManager.h"
#include "economy/assets/PriceGate.h"
#include "engine/platform/Random.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Binder.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "ui/kit/Dialog.h"
#include "ui/shell/MenuManager.h"

using namespace Engine;

namespace User {
namespace {

constexpr int kFirstLevelExp = 400;
constexpr int kLaterLevelExp = 700;
constexpr int kLowestNameNumber = 10;
constexpr int kHighestNameNumber = 998;
constexpr int kShortestName = 2;
constexpr int kLongestName = 9;
constexpr float kScrollDelay = 0.3f;

// In UTF-16 units: a character beyond the basic plane counts twice.
int NameLength(std::string_view name) {
    int length = 0;
    // A Latin letter or a common Chinese character adds 1 and an emoji such as U+1F600 adds 2, so
    // four such emoji and one letter make 9, the longest name allowed.
    for (const char32_t character : DecodeUtf8(name)) length += character > 0xFFFF ? 2 : 1;
    return length;
}

void Toast(ProhibitTipType type) { Ui::MenuManager::Instance()->OpenProhibitTip(type); }

}  // namespace

void UserManager::Bind(Binder& bind) {
    picker.Bind(bind);
    bind.Field("userLevel", userLevel);
    bind.Field("userLevelExp", userLevelExp);
    bind.Field("userAvatar", userAvatar);
    bind.Field("userAvatarFrame", userAvatarFrame);
    bind.Field("factoryAvatar", factoryAvatar);
    bind.Field("zumbloMapAvatar", zumbloMapAvatar);
    bind.Field("avatarFrameImages", avatarFrameImages);
    bind.Field("detail", detail);
    bind.Field("detailUserLevel", detailUserLevel);
    bind.Field("detailUserLevelExp", detailUserLevelExp);
    bind.Field("detailUserName", detailUserName);
    bind.Field("changeUserNameDetail", changeUserNameDetail);
    bind.Field("changeUserName", changeUserName);
    bind.Field("changeUserNameBtn", changeUserNameBtn);
    bind.Action("OpenDetail", &UserManager::OpenDetail);
    bind.Action("CloseDetail", &UserManager::CloseDetail);
    bind.Action("OpenChangeUserNameDetail", &UserManager::OpenChangeUserNameDetail);
    bind.Action("CloseChangeUserNameDetail", &UserManager::CloseChangeUserNameDetail);
    bind.Action("ConfirmUserName", &UserManager::ConfirmUserName);
    bind.Action("SetNewUserAvatar", &UserManager::SetNewUserAvatar);
}

void UserManager::OnCreate() {
    LoadData();
    // The number that arrives is a gain: `SetUserExp` adds it to the experience held and doesn't
    // replace it.
    BaseAction::OnSetUserExp.Add(*this, [this](int exp) { SetUserExp(exp); });
}

void UserManager::OnStart() {
    ShowLevel();
    ShowAvatar();
    userAvatarFrame->sprite = avatarFrameImages[userInfo.avatarFrameIndex];
    // The confirmation looks live exactly while the name typed would be taken.
    const auto gate = [this] { Asset::PriceGate::Watch(*changeUserNameBtn, [this] { return CanRename(); }); };
    // Run here for the text the field starts with, and again after each edit, because the answer
    // of `CanRename` changes with the text.
    gate();
    changeUserName->onValueChanged.Add(*this, [gate](const std::string&) { gate(); });
}

void UserManager::LoadData() {
    if (auto saved = GameData::LoadRecord<UserInfo>(Key::UserData)) {
        userInfo = std::move(*saved);
        // Both indices are later used to look up pictures, so a saved one that no longer fits the
        // bound lists is moved to the nearest end. With 8 avatars, a saved 12 becomes 7.
        userInfo.avatarIndex = std::clamp(userInfo.avatarIndex, 0, picker.Count() - 1);
        userInfo.avatarFrameIndex =
            std::clamp(userInfo.avatarFrameIndex, 0, static_cast<int>(avatarFrameImages.size()) - 1);
        // A negative count would hand out extra free renames: -2 would leave 3 - (-2) = 5 of them.
        userInfo.changeTimes = std::max(userInfo.changeTimes, 0);
        return;
    }
    // Reached when no record was loaded. The new profile is saved at once, so the number drawn for
    // the name is still the same at the next launch.
    userInfo.userName = fmt::format("Player{}", Random::Range(kLowestNameNumber, kHighestNameNumber + 1));
    SaveData();
}

void UserManager::SaveData() const { GameData::SaveRecord(Key::UserData, userInfo); }

int UserManager::MaxExp() const { return userInfo.level == 1 ? kFirstLevelExp : kLaterLevelExp; }

void UserManager::SetUserExp(int exp) {
    userInfo.exp = Utils::SaturatingAdd(userInfo.exp, exp);
    if (userInfo.exp >= MaxExp()) {
        // The threshold depends on the level, so it must be subtracted before the level goes up.
        // At level 1 with 350 experience, a grant of 1200 gives 1550, and taking off 400 leaves
        // 1150 at level 2. That is above the 700 needed there, but the next level waits for
        // another call.
        userInfo.exp -= MaxExp();
        userInfo.level = Utils::SaturatingAdd(userInfo.level, 1);
    }
    SaveData();
    ShowLevel();
}

void UserManager::OpenDetail() {
    // `Dialog::Open` ignores a second call by itself; leaving here also keeps a second scroll from
    // being scheduled.
    if (detail->IsOpen()) return;
    detail->Open();
    detailUserName->SetPlainText(userInfo.userName);
    detail->GetNode().At<Image>("Content/Avatar/Frame").sprite = avatarFrameImages[userInfo.avatarFrameIndex];
    // Must come before the delayed scroll, which looks up the worn avatar's cell in the grid.
    picker.Show();
    AfterReal(kScrollDelay, [this] { picker.ScrollToWorn(); });
}

void UserManager::CloseDetail() { detail->Close(); }

void UserManager::SetNewUserAvatar() {
    userInfo.avatarIndex = picker.Picked();
    SaveData();
    // Passes the new index back to the picker, which makes worn and picked equal again and so
    // hides the confirm button.
    ShowAvatar();
    Toast(ProhibitTipType::ChangeUserAvatar);
}

void UserManager::OpenChangeUserNameDetail() {
    changeUserNameDetail->Open();
    changeUserName->SetText({});
    const Node& content = changeUserNameDetail->GetNode().At("Content");
    // Either the free count or the price is shown, never both. After one rename the label reads
    // 2/3; after three, "Free" gives way to "Diamond" with x10.
    content.At("Free").SetActive(FreeChangesLeft() > 0);
    content.At<Label>("Free/Num")
        .SetParameter("value", fmt::format("{}/{}", FreeChangesLeft(), FreeChangeCount));
    content.At("Diamond").SetActive(FreeChangesLeft() == 0);
    content.At<Label>("Diamond/Num").SetText(fmt::format("x{}", ChangeUserNameNeedDiamond));
}

void UserManager::CloseChangeUserNameDetail() { changeUserNameDetail->Close(); }

// Uses the same length limits as `ConfirmUserName`, and the two must stay in step, or the button
// would look live for a name that is then refused.
bool UserManager::CanRename() const {
    const int length = NameLength(changeUserName->Text());
    return length >= kShortestName && length <= kLongestName &&
           (FreeChangesLeft() > 0 || Asset::AssetManager::Instance()->Diamond() >= ChangeUserNameNeedDiamond);
}

void UserManager::ConfirmUserName() {
    const std::string name = changeUserName->Text();
    const int length = NameLength(name);
    // The length is tested again here, as this is where the player is told why a name is refused.
    // It comes before any payment, so a name of the wrong length costs nothing.
    if (length < kShortestName || length > kLongestName) return Toast(ProhibitTipType::UserNameLength);
    if (FreeChangesLeft() > 0) return SetNewUserName(name);
    Asset::AssetManager::Instance()->AssetConsumptionDiamond(ChangeUserNameNeedDiamond,
                                                             [&] { SetNewUserName(name); });
}

void UserManager::SetNewUserName(const std::string& text) {
    // Paid renames are counted too. That does no harm to the free ones, since `FreeChangesLeft`
    // stops at 0 once three are used.
    userInfo.changeTimes = Utils::SaturatingAdd(userInfo.changeTimes, 1);
    userInfo.userName = text;
    SaveData();
    detailUserName->SetPlainText(text);
    changeUserName->SetText(text);
    CloseChangeUserNameDetail();
    Toast(ProhibitTipType::ChangeUserName);
}

void UserManager::ShowLevel() {
    userLevel->SetText(std::to_string(userInfo.level));
    detailUserLevel->SetTerm("soldier/Level");
    detailUserLevel->SetParameter("value", userInfo.level);
    // Experience left over from a large grant can exceed what the level needs, so 1150 of 700 is
    // drawn as a full bar.
    userLevelExp->fillAmount = detailUserLevelExp->fillAmount =
        Clamp01(static_cast<float>(userInfo.exp) / static_cast<float>(MaxExp()));
}

void UserManager::ShowAvatar() {
    picker.Wear(userInfo.avatarIndex);
    userAvatar->sprite = factoryAvatar->sprite = picker.Picture(userInfo.avatarIndex);
    zumbloMapAvatar->sprite = userAvatar->sprite;
}

}  // namespace User
