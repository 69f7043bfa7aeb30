#pragma once

#include "core/save/MapItem.h"
#include "engine/platform/DateTime.h"

#include <string>
#include <string_view>

namespace GameData {

// Plain saved values with their defaults, the story and tutorial flags, and a few values that the
// whole game shares for the length of a launch. A bad entry is rescued and reads as absent, as in
// SavedRecord.h. A flag is the integer 1; any other number is false.
class LocalData {
public:
    // Reads the tutorial and review flags, before the main scene loads.
    static void InitData();

    static bool IsCompletedGuide();
    static void CompletedGuide();
    // Whether the player has been asked for a review.
    static bool IsShowRevive();
    static void ShowRevive();

    // Whether a story has been shown.
    static bool PlotHasKey(std::string_view id);
    static void SetPlot(std::string_view id);

    // The base's timed boosts. Not saved; 1 without a boost.
    static float FactoryIncomeMultiple();
    static float FactoryAttackMultiple();
    static float FactorySpeedMultiple();
    static void SetFactoryIncomeMultiple(float multiple);
    static void SetFactoryAttackMultiple(float multiple);
    static void SetFactorySpeedMultiple(float multiple);

    // The current base map. Not saved here.
    static GameData::MapItem FactoryMapItem();
    static void SetFactoryMapItem(GameData::MapItem map);

    // Entries under the key itself.
    static bool HasGlobalKey(std::string_view key);
    static void DeleteGlobalKey(std::string_view key);
    static int GetGlobalInt(std::string_view key, int defaultValue = 0);
    static void SetGlobalInt(std::string_view key, int value);
    static float GetGlobalFloat(std::string_view key, float defaultValue = 0);
    static void SetGlobalFloat(std::string_view key, float value);
    static std::string GetGlobalString(std::string_view key, std::string_view defaultValue = {});
    static void SetGlobalString(std::string_view key, std::string_view value);
    static bool GetGlobalBool(std::string_view key, bool defaultValue = false);
    static void SetGlobalBool(std::string_view key, bool value);
    static Engine::DateTime GetGlobalDateTime(std::string_view key, Engine::DateTime defaultValue);
    static void SetGlobalDateTime(std::string_view key, Engine::DateTime value);

    // Entries under the name of this map, "/" and the key.
    static GameData::MapItem MapItem() { return GameData::MapItem::Map1; }
    static std::string MapKey(std::string_view key);
    static bool HasKey(std::string_view key) { return HasGlobalKey(MapKey(key)); }
    static void DeleteKey(std::string_view key) { DeleteGlobalKey(MapKey(key)); }
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetBool(std::string_view key, bool value);
    static Engine::DateTime GetDateTime(std::string_view key, Engine::DateTime defaultValue);
    static void SetDateTime(std::string_view key, Engine::DateTime value);
};

}  // namespace GameData
