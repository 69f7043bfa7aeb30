#pragma once

#include <optional>

#include "core/Singleton.h"
#include "core/types/LanguageItem.h"
#include "ui/settings/KeyOverlay.h"
#include "ui/settings/SettingsData.h"

namespace Engine {
struct Sprite;
struct Template;
}  // namespace Engine

namespace Ui {
class Dialog;
}

namespace Setting {

// Owns the player's settings and their dialog, which pauses a run. Each change is saved as it is made, so it
// stands however the game ends; closing the dialog hands what changed to the board and its input.
class SettingManager : public Singleton<SettingManager> {
public:
    void Bind(Engine::Binder& bind) override;

    void OpenDetail() { OpenDetailThen({}); }
    // `onOpened` runs once the dialog has come to rest, though it was open already.
    void OpenDetailThen(Engine::Callback onOpened);
    void CloseDetail();
    // Closes the dialog and leaves time as it is, for when the run has ended behind it.
    void DismissDetail();
    void SaveData();

    void HandleSetting(SettingItem item);
    void HandleSensitivityInfoValue(SettingSensitivity kind, float value);
    void UpgradeSensitivityInfoValue(SettingSensitivity kind, float delta);

    // Shows the keys or the touch surface, whichever the control mode asks for.
    void ShowVirtualKeyboard();
    void HideVirtualKeyboard();
    void StartVirtualEditMode();
    void SaveVirtualKeyboard();

    void OpenLanguageDetail();
    void CloseLanguageList();
    void SwitchLanguage(bool isOn, LanguageItem language);

    // What a player looks at to choose how to steer: the ways with their heading, the language and the close
    // buttons.
    std::vector<Engine::Ref<Engine::Node>> SteeringControls() const;

    SettingsData settingsData;

private:
    void OnCreate() override;
    void OnStart() override;

    void InitSliderRow(SettingSensitivity kind);
    Engine::Node& SliderRow(SettingSensitivity kind) const;
    void ShowSwitch(SettingItem item);
    void SelectGameMode(SettingGameMode mode);
    void SelectControlMode(SettingControlMode mode);
    void ResumeRun();
    // Saves a change at once, in the frame in which it is made.
    void KeepChange();
    KeyOverlay& Keys();

    Engine::Ref<Ui::Dialog> detailContent;
    Engine::Ref<Engine::Node> baseContent;
    Engine::Ref<Engine::Node> gameMode;
    Engine::Ref<Engine::Node> blockTip;
    Engine::Ref<Engine::Node> controlMode;
    Engine::Ref<Engine::Node> sensitivityContent;
    Engine::Ref<Engine::Node> virtualContent;
    Engine::Ref<Ui::Dialog> languageDetail;
    Engine::Ref<Engine::Node> languageList;
    const Engine::Template* languageRow = nullptr;
    Engine::Ref<Engine::Node> touchControl;
    // Off, then on.
    std::vector<const Engine::Sprite*> stateBg;

    std::optional<KeyOverlay> virtualMode;
    // Something has changed since the board and its input last took the settings.
    bool isModifySensitivity = false;
    bool isDismissed = false;
    // The dialog shows what was saved; until then its choices are no change.
    bool isBuilt = false;
};

}  // namespace Setting
