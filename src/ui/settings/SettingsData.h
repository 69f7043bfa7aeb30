#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace Engine {
class Record;
}

namespace Setting {

enum class SettingItem { Music, Sound, Shake, Clockwise };
enum class SettingGameMode { Classic, Innovation };
enum class SettingControlMode { AdaptiveTouch, CustomizeTouch, Virtual };
enum class SettingSensitivity { Sensitivity, RangeDown, FallSpeed, BlockTipTransparency };

// The player's settings, as they are saved.
struct SettingsData {
    void Fields(Engine::Record& record);
    bool& Flag(SettingItem item);
    float& Value(SettingSensitivity kind);
    float GhostAlpha() const { return blockTipTransparency * 0.1f; }

    bool music = true;
    bool sound = true;
    bool shake = true;
    bool clockwise = true;
    SettingGameMode gameMode = SettingGameMode::Classic;
    SettingControlMode controlMode = SettingControlMode::AdaptiveTouch;
    float blockTipTransparency = 10;
    float sensitivityValue = 50;
    float rangeDownValue = 50;
    float fallSpeedValue = 5;
    std::vector<Engine::Vec2> virtualKeyboardButtonPos;
};

// The settings manager's record, or the starting values while there is no manager.
const SettingsData& CurrentSettings();

}  // namespace Setting
