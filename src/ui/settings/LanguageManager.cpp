/*
 * Decides which language is in use and hands it to `Config` and the translations. The saved choice
 * is loaded at creation, and `GetLanguage` replaces it with the device's language unless the
 * player has set one. `SetLanguage` records a choice and goes through the same `GetLanguage`, so
 * there is one place where a language takes effect.
 */
#include "ui/settings/LanguageManager.h"

#include "core/Config.h"
#include "core/save/Key.h"
#include "core/save/SavedRecord.h"
#include "engine/App.h"
#include "engine/scene/Scene.h"
#include "engine/text/Translations.h"

using namespace Engine;

namespace Ui {
namespace {

struct Names {
    const char* own;
    const char* translation;
    // What the name of a device's language contains.
    const char* device;
};

// Indexed by the value of `LanguageItem`, so the rows must keep the order of the enum. A value
// added without a row would get null names, which the search in `DeviceLanguage` can't take.
constexpr Names kNames[kEnumCount<LanguageItem>] = {
    {"English", "English", "English"},
    {"简体中文", "Chinese", "ChineseSimplified"},
    {"繁體中文", "Chinese (Taiwan)", "ChineseTraditional"},
    {"日本語", "Japanese", "Japanese"},
    {"한국어", "Korean", "Korean"},
    {"Español", "Spanish", "Spanish"},
    {"Français", "French", "French"},
    {"Deutsch", "German", "German"},
    {"Italiano", "Italian", "Italian"},
    {"Português", "Portuguese", "Portuguese"},
    {"Bahasa Indonesia", "Indonesian", "Indonesian"},
    {"Bahasa Melayu", "Malay", "Malay"},
    {"Svenska", "Swedish", "Swedish"},
    {"Tiếng Việt", "Vietnamese", "Vietnamese"},
    {"اللغة العربية", "Arabic", "Arabic"},
    {"زبان فارسی", "Persian", "Persian"},
};

const Names& NamesOf(LanguageItem language) { return kNames[static_cast<int>(language)]; }

LanguageItem DeviceLanguage() {
    const std::string& device = App::Current().Options().systemLanguage;
    // A bare "Chinese" contains neither "ChineseSimplified" nor "ChineseTraditional", so the
    // search below would miss it and end with English.
    if (device == "Chinese") return LanguageItem::Chinese;
    for (const LanguageItem language : EnumValues<LanguageItem>()) {
        if (device.find(NamesOf(language).device) != device.npos) return language;
    }
    return LanguageItem::English;
}

}  // namespace

void LanguageInfo::Fields(Record& record) {
    record.Field("language", language);
    record.Field("isSetLanguage", isSetLanguage);
}

const char* LanguageManager::OwnName(LanguageItem language) { return NamesOf(language).own; }

void LanguageManager::OnCreate() {
    Singleton::OnCreate();
    Scene::Current().KeepAcrossLoads(GetNode());
    languageInfo = GameData::LoadRecord<LanguageInfo>(Key::LanguageData).value_or(LanguageInfo{});
    GetLanguage();
}

void LanguageManager::GetLanguage() {
    if (!languageInfo.isSetLanguage) CheckLanguage();
    Config::language = languageInfo.language;
    Translations::SetLanguage(NamesOf(Config::language).translation);
}

void LanguageManager::SetLanguage(LanguageItem language) {
    // The flag has to be set before `GetLanguage` runs, or the device's language would overwrite
    // the choice just made.
    languageInfo = {language, true};
    GameData::SaveRecord(Key::LanguageData, languageInfo);
    GetLanguage();
}

// Leaves `isSetLanguage` as it is and saves nothing, so a language taken from the device is not
// mistaken for the player's choice at the next launch.
void LanguageManager::CheckLanguage() {
    Config::language = languageInfo.language = DeviceLanguage();
    if (Config::language == LanguageItem::Chinese) Log::Info("简体中文");
    if (Config::language == LanguageItem::ChineseTw) Log::Info("繁体中文");
}

}  // namespace Ui
