/*
 * Reads and writes single saved values by type, and holds the state that lasts for one launch. The
 * global methods use a key as it is; the others put the map's name before it with MapKey and pass
 * it on to the global ones. The two flags live both in memory and in the save: InitData must run
 * before they are asked for, and afterwards queries read only the memory. Boosts and the current
 * base map are in memory alone.
 */
#include "core/save/LocalData.h"

#include "base/enemies/EnemyManager.h"
#include "core/save/Key.h"
#include "core/save/SavedRecord.h"
#include "engine/base/Service.h"
#include "engine/platform/Preferences.h"

using Engine::DateTime;

namespace GameData {
namespace {

struct LaunchState {
    // True until InitData has read the save, so a query before that takes the tutorial as
    // completed.
    bool isCompletedGuide = true;
    bool isShowRevive = false;
    float factoryIncomeMultiple = 1;
    float factoryAttackMultiple = 1;
    float factorySpeedMultiple = 1;
    MapItem factoryMapItem = MapItem::Map1;
};

LaunchState& State() { return Engine::Service<LaunchState>(); }

std::string PlotKey(std::string_view id) { return std::string(Key::Plot).append(id); }

}  // namespace

void LocalData::InitData() {
    // An absent entry reads as false, so on a first launch this turns the initial true into false.
    State().isCompletedGuide = GetGlobalBool(Key::CompletedGuide);
    State().isShowRevive = GetGlobalBool(Key::ShowRevive);
}

bool LocalData::IsCompletedGuide() { return State().isCompletedGuide; }

void LocalData::CompletedGuide() {
    // Both copies are set: IsCompletedGuide reads this one, and the saved one serves the next
    // launch.
    State().isCompletedGuide = true;
    SetGlobalBool(Key::CompletedGuide, true);
}

bool LocalData::IsShowRevive() { return State().isShowRevive; }

void LocalData::ShowRevive() {
    State().isShowRevive = true;
    SetGlobalBool(Key::ShowRevive, true);
}

// Asks only whether an integer can be read, not which one, so even a 0 counts as shown. The id "7"
// is looked up as "Plot7".
bool LocalData::PlotHasKey(std::string_view id) { return LoadInt(PlotKey(id)).has_value(); }
void LocalData::SetPlot(std::string_view id) { SetGlobalBool(PlotKey(id), true); }

float LocalData::FactoryIncomeMultiple() { return State().factoryIncomeMultiple; }
float LocalData::FactoryAttackMultiple() { return State().factoryAttackMultiple; }
float LocalData::FactorySpeedMultiple() { return State().factorySpeedMultiple; }

void LocalData::SetFactoryIncomeMultiple(float multiple) {
    // Stored before the enemy manager is told, so that it finds the new multiple if it asks.
    // Without a manager the value is simply kept. The attack and speed setters notify nobody.
    State().factoryIncomeMultiple = multiple;
    if (const auto enemies = Factory::Enemy::EnemyManager::Instance()) enemies->SetIncomeEvent();
}

void LocalData::SetFactoryAttackMultiple(float multiple) { State().factoryAttackMultiple = multiple; }

void LocalData::SetFactorySpeedMultiple(float multiple) { State().factorySpeedMultiple = multiple; }

MapItem LocalData::FactoryMapItem() { return State().factoryMapItem; }
// The type needs its namespace here, because inside the class plain MapItem names the static
// function.
void LocalData::SetFactoryMapItem(GameData::MapItem map) { State().factoryMapItem = map; }

bool LocalData::HasGlobalKey(std::string_view key) { return Engine::Preferences::Current().HasKey(key); }

void LocalData::DeleteGlobalKey(std::string_view key) { Engine::Preferences::Current().DeleteKey(key); }

int LocalData::GetGlobalInt(std::string_view key, int defaultValue) {
    // The default stands in only for an absent entry and is not saved; a stored 0 comes back as 0.
    return LoadInt(key).value_or(defaultValue);
}

void LocalData::SetGlobalInt(std::string_view key, int value) { SaveInt(key, value); }

float LocalData::GetGlobalFloat(std::string_view key, float defaultValue) {
    return LoadFloat(key).value_or(defaultValue);
}

void LocalData::SetGlobalFloat(std::string_view key, float value) { SaveFloat(key, value); }

std::string LocalData::GetGlobalString(std::string_view key, std::string_view defaultValue) {
    return LoadText(key).value_or(std::string(defaultValue));
}

void LocalData::SetGlobalString(std::string_view key, std::string_view value) { SaveText(key, value); }

bool LocalData::GetGlobalBool(std::string_view key, bool defaultValue) {
    // The default takes effect only when there is no entry: a stored 2 gives false even if the
    // default is true.
    return LoadInt(key).value_or(defaultValue ? 1 : 0) == 1;
}

void LocalData::SetGlobalBool(std::string_view key, bool value) { SaveInt(key, value ? 1 : 0); }

DateTime LocalData::GetGlobalDateTime(std::string_view key, DateTime defaultValue) {
    return LoadDate(key).value_or(defaultValue);
}

void LocalData::SetGlobalDateTime(std::string_view key, DateTime value) { SaveDate(key, value); }

std::string LocalData::MapKey(std::string_view key) {
    // MapItem() is the static function of this class, which gives Map1 whatever SetFactoryMapItem
    // has chosen. The key "Energy" becomes "Map1/Energy".
    return Engine::EnumName(MapItem()).append("/").append(key);
}

int LocalData::GetInt(std::string_view key, int defaultValue) {
    // Takes the bare key, as do the methods below. One that already went through MapKey would get
    // the prefix twice, as in "Map1/Map1/Energy", and miss its entry.
    return GetGlobalInt(MapKey(key), defaultValue);
}

void LocalData::SetInt(std::string_view key, int value) { SetGlobalInt(MapKey(key), value); }

float LocalData::GetFloat(std::string_view key, float defaultValue) {
    return GetGlobalFloat(MapKey(key), defaultValue);
}

void LocalData::SetFloat(std::string_view key, float value) { SetGlobalFloat(MapKey(key), value); }

std::string LocalData::GetString(std::string_view key, std::string_view defaultValue) {
    return GetGlobalString(MapKey(key), defaultValue);
}

void LocalData::SetString(std::string_view key, std::string_view value) {
    SetGlobalString(MapKey(key), value);
}

bool LocalData::GetBool(std::string_view key, bool defaultValue) {
    return GetGlobalBool(MapKey(key), defaultValue);
}

void LocalData::SetBool(std::string_view key, bool value) { SetGlobalBool(MapKey(key), value); }

DateTime LocalData::GetDateTime(std::string_view key, DateTime defaultValue) {
    return GetGlobalDateTime(MapKey(key), defaultValue);
}

void LocalData::SetDateTime(std::string_view key, DateTime value) { SetGlobalDateTime(MapKey(key), value); }

}  // namespace GameData
