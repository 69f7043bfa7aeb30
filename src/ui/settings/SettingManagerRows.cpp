// The switches, choices and sliders of the settings dialog.
#include "core/audio/AudioManager.h"
#include "core/utils/NumberFormat.h"
#include "engine/base/Enum.h"
#include "engine/motion/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "ui/settings/SettingManager.h"

using namespace Engine;

namespace Setting {
namespace {

constexpr float kKnobTravel = 50;
constexpr float kKnobSeconds = 0.2f;
// Ink: the other choice is there to be taken, and grey would make it look unavailable.
constexpr Color kUnselectedLabel = Color::Hex(0x2B2140);
constexpr float kSelectedOutline = 6;

// Makes the children of `row`, one toggle for each value, a choice that starts at `selected`.
template <class E, class Select>
void InitChoice(const Object& owner, Node& row, E selected, Select select) {
    for (const E value : EnumValues<E>()) {
        row.Child(static_cast<int>(value)).Require<Toggle>().onValueChanged.Add(owner, [=](bool isOn) {
            if (isOn) select(value);
        });
    }
    row.Child(static_cast<int>(selected)).Require<Toggle>().SetOn(true);
}

}  // namespace

void SettingManager::OnStart() {
    for (const SettingItem item : EnumValues<SettingItem>()) {
        baseContent->Child(static_cast<int>(item)).Require<Button>().onClick.Add(*this, [this, item] {
            HandleSetting(item);
        });
        ShowSwitch(item);
    }
    InitChoice(*this, *gameMode, settingsData.gameMode, [this](auto mode) { SelectGameMode(mode); });
    InitChoice(*this, *controlMode, settingsData.controlMode, [this](auto mode) { SelectControlMode(mode); });
    for (const SettingSensitivity kind : EnumValues<SettingSensitivity>()) InitSliderRow(kind);
    // Showing what was saved is no change.
    isModifySensitivity = false;
    isBuilt = true;
}

void SettingManager::HandleSetting(SettingItem item) {
    Audio::Play(Audio::AudioType::Click);
    settingsData.Flag(item) = !settingsData.Flag(item);
    if (item == SettingItem::Music) Audio::AudioManager::Instance()->GetBackground();
    ShowSwitch(item);
    KeepChange();
}

void SettingManager::ShowSwitch(SettingItem item) {
    const Node& row = baseContent->Child(static_cast<int>(item));
    const bool isOn = settingsData.Flag(item);
    Tweens::LocalMoveX(row.At("Switch"), isOn ? kKnobTravel : -kKnobTravel, kKnobSeconds).RealTime();
    row.At<Image>("Bg").sprite = stateBg.at(isOn);
}

void SettingManager::SelectGameMode(SettingGameMode mode) {
    for (const Node* choice : gameMode->Children()) {
        const bool isSelected = choice->SiblingIndex() == static_cast<int>(mode);
        Label& label = choice->At<Label>("Label");
        label.color = isSelected ? kWhite : kUnselectedLabel;
        label.outline = isSelected ? kSelectedOutline : 0;
    }
    settingsData.gameMode = mode;
    KeepChange();
}

void SettingManager::SelectControlMode(SettingControlMode mode) {
    settingsData.controlMode = mode;
    KeepChange();
    sensitivityContent->SetActive(mode == SettingControlMode::CustomizeTouch);
    virtualContent->SetActive(mode == SettingControlMode::Virtual);
}

Node& SettingManager::SliderRow(SettingSensitivity kind) const {
    return kind == SettingSensitivity::BlockTipTransparency
               ? *blockTip
               : sensitivityContent->Child(static_cast<int>(kind));
}

void SettingManager::InitSliderRow(SettingSensitivity kind) {
    const Node& row = SliderRow(kind);
    Slider& slider = row.At<Slider>("Slider");
    // The slider's bounds also tame a saved value that lies outside them.
    slider.SetValue(settingsData.Value(kind));
    HandleSensitivityInfoValue(kind, slider.Value());
    slider.onValueChanged.Add(*this, [this, kind](float value) { HandleSensitivityInfoValue(kind, value); });
    row.At<Button>("Add").onClick.Add(*this, [this, kind] { UpgradeSensitivityInfoValue(kind, 1); });
    row.At<Button>("Reduce").onClick.Add(*this, [this, kind] { UpgradeSensitivityInfoValue(kind, -1); });
}

void SettingManager::HandleSensitivityInfoValue(SettingSensitivity kind, float value) {
    settingsData.Value(kind) = value;
    KeepChange();
    const Node& row = SliderRow(kind);
    // A step that would pass a bound can't move the slider, and looks it.
    const float fraction = row.At<Slider>("Slider").Fraction();
    row.At<Button>("Reduce").interactable = fraction > 0;
    row.At<Button>("Add").interactable = fraction < 1;
    Label& number = row.At<Label>("Num");
    if (kind != SettingSensitivity::BlockTipTransparency)
        return number.SetText(std::to_string(RoundToInt(value)));
    // The landing guide's number is its opacity, which the preview shows as the board will.
    blockTip->At<CanvasGroup>("Tip").alpha = settingsData.GhostAlpha();
    number.SetText(Utils::FormatPercent(settingsData.GhostAlpha()));
}

void SettingManager::UpgradeSensitivityInfoValue(SettingSensitivity kind, float delta) {
    KeepChange();
    Slider& slider = SliderRow(kind).At<Slider>("Slider");
    slider.SetValue(slider.Value() + delta);
}

}  // namespace Setting
