/*
 * Reads and writes typed entries in the current preferences. Ints and floats are stored as their
 * own kind, while dates and decimals pass through LoadText and SaveText as strings. A load checks
 * the stored kind first, then the range or the syntax. An entry that fails goes to Rescue, which
 * moves it to another key, so the next load of the same key finds it absent and warns no more.
 */
#include "core/save/SavedRecord.h"

#include "core/amount/BigDecimal.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"

#include <fmt/core.h>

using Engine::DateTime;
using Engine::Preferences;

namespace GameData {
namespace {

// The kind must match exactly: an int entry asked for as a float is rescued, not converted.
template <class T>
std::optional<T> Load(std::string_view key) {
    const Engine::PreferenceValue* entry = Preferences::Current().Find(key);
    if (!entry) return std::nullopt;
    if (const T* value = std::get_if<T>(entry)) return *value;
    Rescue(key, "it is of the wrong kind");
    return std::nullopt;
}

}  // namespace

void Rescue(std::string_view key, std::string_view why) {
    Preferences& store = Preferences::Current();
    const Engine::PreferenceValue* entry = store.Find(key);
    if (!entry) return;

    // An earlier rescue of the same key may be the one worth having.
    std::string rescueKey = fmt::format("Rescue/{}", key);
    // With "Rescue/a" and "Rescue/a/2" taken, the next copy of "a" goes to "Rescue/a/3".
    for (int number = 2; store.HasKey(rescueKey); ++number) {
        rescueKey = fmt::format("Rescue/{}/{}", key, number);
    }
    Engine::Log::Warning("The saved entry \"{}\" is unusable ({}) and is kept as \"{}\".", key, why,
                         rescueKey);
    // Copy first, delete second: after the delete, `entry` would point at a value that is gone.
    store.Set(rescueKey, *entry);
    store.DeleteKey(key);
    store.Notify(Engine::SaveNotice::EntryDamaged);
}

std::optional<int> LoadInt(std::string_view key, int min, int max) {
    const std::optional<int> value = Load<int>(key);
    // An absent entry also leaves here, without a rescue. Both bounds are allowed: for 0 to 9, 9
    // is returned and 10 is rescued.
    if (!value || (*value >= min && *value <= max)) return value;
    Rescue(key, "it is out of range");
    return std::nullopt;
}

std::optional<float> LoadFloat(std::string_view key) { return Load<float>(key); }

std::optional<std::string> LoadText(std::string_view key) { return Load<std::string>(key); }

std::optional<DateTime> LoadDate(std::string_view key, std::string_view pattern) {
    const std::optional<std::string> text = LoadText(key);
    if (!text) return std::nullopt;
    const std::optional<DateTime> date = DateTime::Parse(*text, pattern);
    // Unlike LoadDecimal, an empty text gets no special treatment and goes to the parser.
    if (!date) Rescue(key, "it is not a date");
    return date;
}

std::optional<BigDecimal> LoadDecimal(std::string_view key) {
    const std::optional<std::string> text = LoadText(key);
    if (!text || text->empty()) return std::nullopt;
    // Adding zero gives the normal form, which every reader of amounts can take.
    if (const BigDecimal amount = *text; amount.IsWellFormed()) return amount + 0;
    Rescue(key, "it is not a number");
    return std::nullopt;
}

void SaveInt(std::string_view key, int value) { Preferences::Current().Set(key, value); }

void SaveFloat(std::string_view key, float value) { Preferences::Current().Set(key, value); }

void SaveText(std::string_view key, std::string_view value) {
    // Stored as an owned string, the kind that LoadText asks for.
    Preferences::Current().Set(key, std::string(value));
}

void SaveDate(std::string_view key, DateTime value, std::string_view pattern) {
    SaveText(key, value.ToString(pattern));
}

void SaveDecimal(std::string_view key, const BigDecimal& value) { SaveText(key, value.ToString()); }

}  // namespace GameData
