/*
 * Runs the settings dialog around a game in progress: opening hides the on-screen keys and holds
 * time for an active run, and the end of the closing releases the hold and brings the controls
 * back. Changes gather in `settingsData`; `KeepChange` marks them, and `SaveData` writes them and
 * passes them on to the touch control, the board and the level. `DismissDetail` closes without
 * resuming play. The language is kept apart from this and goes straight to the language manager.
 */
#include "ui/settings/SettingManager.h"

#include "core/Config.h"
#include "core/audio/Audio.h"
#include "core/flow/TimeHolds.h"
#include "core/save/Key.h"
#include "core/save/LocalData.h"
#include "core/save/SavedRecord.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "puzzle/board/ZumbloManager.h"
#include "puzzle/flow/GameManager.h"
#include "puzzle/input/TouchControl.h"
#include "puzzle/level/LevelManager.h"
#include "ui/kit/Dialog.h"
#include "ui/settings/LanguageManager.h"
#include "ui/story/NoviceGuide.h"

using namespace Engine;
using Manager::TimeHold;
using Manager::TimeHolds;
using Zumblo::GameManager;

namespace Setting {

void SettingManager::Bind(Binder& bind) {
    bind.Field("detailContent", detailContent);
    bind.Field("baseContent", baseContent);
    bind.Field("gameMode", gameMode);
    bind.Field("blockTip", blockTip);
    bind.Field("controlMode", controlMode);
    bind.Field("sensitivityContent", sensitivityContent);
    bind.Field("virtualContent", virtualContent);
    bind.Field("languageDetail", languageDetail);
    bind.Field("languageList", languageList);
    bind.Field("languageRow", languageRow);
    bind.Field("touchControl", touchControl);
    bind.Field("stateBg", stateBg);
    bind.Action("OpenDetail", &SettingManager::OpenDetail);
    bind.Action("CloseDetail", &SettingManager::CloseDetail);
    bind.Action("StartVirtualEditMode", &SettingManager::StartVirtualEditMode);
    bind.Action("OpenLanguageDetail", &SettingManager::OpenLanguageDetail);
    bind.Action("CloseLanguageList", &SettingManager::CloseLanguageList);
}

void SettingManager::OnCreate() {
    Singleton::OnCreate();
    settingsData = GameData::LoadRecord<SettingsData>(Key::Settings).value_or(SettingsData{});
}

void SettingManager::OpenDetailThen(Callback onOpened) {
    // With the dialog open already, only the callback is passed on; the keys are hidden and time
    // is held by the call that opened it.
    if (detailContent->IsOpen()) return detailContent->WhenOpened(std::move(onOpened));
    // Clears the mark of an earlier dismissal, which would otherwise keep `ResumeRun` from doing
    // its work after this opening.
    isDismissed = false;
    detailContent->Open(std::move(onOpened));
    HideVirtualKeyboard();
    // The home screen has no run to pause.
    if (const auto run = GameManager::Instance(); run && run->GetNode().IsActiveInTree())
        TimeHolds::Hold(TimeHold::Settings);
}

std::vector<Ref<Node>> SettingManager::SteeringControls() const {
    Node& content = detailContent->GetNode().At("Content");
    std::vector<Ref<Node>> controls{content.At("ControlsTitle"), content.At("Footer/LanguageBtn"),
                                    content.At("Close")};
    for (Node* way : controlMode->Children()) controls.emplace_back(*way);
    return controls;
}

void SettingManager::CloseDetail() {
    if (!detailContent->IsOpen()) return;
    // The run resumes only when the dialog is gone, while the settings are saved and applied at
    // once, so they are in place before play goes on.
    detailContent->Close([this] { ResumeRun(); });
    SaveData();
}

void SettingManager::DismissDetail() {
    // Set first, because `ResumeRun` may still be waiting for the closing to end and must then do
    // nothing. Since it will skip the release of the time hold, that is done here.
    isDismissed = true;
    TimeHolds::Release(TimeHold::Settings);
    CloseLanguageList();
    HideVirtualKeyboard();
    CloseDetail();
}

void SettingManager::ResumeRun() {
    if (isDismissed) return;
    TimeHolds::Release(TimeHold::Settings);
    if (GameManager::Instance()) ShowVirtualKeyboard();
    const auto guide = Guide::NoviceGuide::Instance();
    if (guide && !GameData::LocalData::IsCompletedGuide()) guide->ShowHandleGuide();
}

void SettingManager::KeepChange() {
    isModifySensitivity = true;
    // Until `isBuilt` is set, a change is only marked, and it is written when `SaveData` runs.
    if (isBuilt) GameData::SaveRecord(Key::Settings, settingsData);
}

void SettingManager::SaveData() {
    // Reads the mark and clears it in one step, so closing without a change neither writes the
    // record nor sets up the board again.
    if (!std::exchange(isModifySensitivity, false)) return;
    GameData::SaveRecord(Key::Settings, settingsData);

    touchControl->SetActive(settingsData.controlMode != SettingControlMode::Virtual);
    if (touchControl->IsActiveInTree()) TouchControl::Instance()->ApplySettings();
    if (const auto board = Zumblo::ZumbloManager::Instance()) board->Init();
    if (const auto level = Zumblo::Level::LevelManager::Instance()) level->SetGhostTip();
}

void SettingManager::ShowVirtualKeyboard() {
    if (settingsData.controlMode != SettingControlMode::Virtual) return touchControl->SetActive(true);
    // With virtual keys chosen but no run going, nothing is changed: the keys stay hidden and the
    // touch control keeps its state.
    if (!GameManager::IsRunGoing()) return;
    touchControl->SetActive(false);
    Keys().Show();
}

void SettingManager::HideVirtualKeyboard() {
    // Asks for the overlay directly and not through `Keys`, which would build one just to hide it.
    if (virtualMode) virtualMode->Hide();
}

void SettingManager::StartVirtualEditMode() { Keys().BeginEdit(); }

void SettingManager::SaveVirtualKeyboard() {
    // Writes the new positions into `settingsData` through the overlay's reference, so it must
    // come before `KeepChange` saves them.
    Keys().EndEdit();
    KeepChange();
}

// Builds the overlay on first use. It gets the dialog's canvas to hide while editing, and the
// position vector itself and not a copy.
KeyOverlay& SettingManager::Keys() {
    if (virtualMode) return *virtualMode;
    Canvas& dialog = detailContent->GetNode().Require<Canvas>();
    return virtualMode.emplace(
        GetNode(), settingsData.virtualKeyboardButtonPos, [this] { SaveVirtualKeyboard(); }, dialog);
}

void SettingManager::OpenLanguageDetail() {
    languageDetail->Open();
    // The rows outlast the closing of the list, so a later opening must not add them a second
    // time.
    if (languageList->ChildCount() > 0) return;
    for (const LanguageItem language : EnumValues<LanguageItem>()) {
        Node& row = Instantiate(*languageRow, *languageList);
        row.name = EnumName(language);
        row.At<Label>("Label").SetText(Ui::LanguageManager::OwnName(language));
        Toggle& toggle = row.Require<Toggle>();
        // Set before the listener is added, so that marking the current language doesn't count as
        // a choice, which would save it and close the list.
        toggle.SetOn(language == Config::language);
        toggle.onValueChanged.Add(*this, [this, language](bool isOn) { SwitchLanguage(isOn, language); });
    }
}

void SettingManager::CloseLanguageList() { languageDetail->Close(); }

void SettingManager::SwitchLanguage(bool isOn, LanguageItem language) {
    // A toggle that goes off reports its change as well; only the one that comes on names the new
    // language.
    if (!isOn) return;
    Audio::Play(Audio::AudioType::Click);
    Ui::LanguageManager::Instance()->SetLanguage(language);
    CloseLanguageList();
}

}  // namespace Setting
