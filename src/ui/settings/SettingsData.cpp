/*
 * Ties each setting to the name it is saved under, and lets callers reach a switch or a slider
 * value by its enum. Flag and Value return references into the struct, so writing through them
 * changes the setting itself; saving is left to the caller.
 */
#include "ui/settings/SettingsData.h"

#include "engine/records/Record.h"
#include "ui/settings/SettingManager.h"

namespace Setting {

void SettingsData::Fields(Engine::Record& record) {
    record.Field("music", music);
    record.Field("sound", sound);
    record.Field("shake", shake);
    record.Field("clockwise", clockwise);
    record.Field("gameMode", gameMode);
    record.Field("controlMode", controlMode);
    record.Field("blockTipTransparency", blockTipTransparency);
    record.Field("sensitivityValue", sensitivityValue);
    record.Field("rangeDownValue", rangeDownValue);
    record.Field("fallSpeedValue", fallSpeedValue);
    record.Field("virtualKeyboardButtonPos", virtualKeyboardButtonPos);
}

bool& SettingsData::Flag(SettingItem item) {
    return *std::array{&music, &sound, &shake, &clockwise}.at(static_cast<int>(item));
}

float& SettingsData::Value(SettingSensitivity kind) {
    // The order must match SettingSensitivity: FallSpeed is 2 and so picks the third address. A
    // number past the end makes at() throw.
    return *std::array{&sensitivityValue, &rangeDownValue, &fallSpeedValue, &blockTipTransparency}.at(
        static_cast<int>(kind));
}

const SettingsData& CurrentSettings() {
    static const SettingsData kStartingValues;
    return SettingManager::IsInitialized() ? SettingManager::Instance()->settingsData : kStartingValues;
}

}  // namespace Setting
