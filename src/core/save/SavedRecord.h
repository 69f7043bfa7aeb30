#pragma once

#include "core/save/Serialization.h"
#include "engine/platform/DateTime.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>

class BigDecimal;

// Reading and writing saved entries. Every Load gives nothing for an entry that is absent, and the
// same for one that is bad (of the wrong kind, unreadable, out of range), which it first rescues.
namespace GameData {

// Logs a warning, moves the entry to "Rescue/" + key and has the player told. Call it for an entry
// that turns out to be bad only after loading, against a table for instance.
void Rescue(std::string_view key, std::string_view why);

// Give a range only where a value outside it is unusable, not where it can be clamped.
std::optional<int> LoadInt(std::string_view key, int min = std::numeric_limits<int>::min(),
                           int max = std::numeric_limits<int>::max());
std::optional<float> LoadFloat(std::string_view key);
std::optional<std::string> LoadText(std::string_view key);
std::optional<Engine::DateTime> LoadDate(std::string_view key,
                                         std::string_view pattern = Engine::DateTime::kSaveFormat);
std::optional<BigDecimal> LoadDecimal(std::string_view key);

void SaveInt(std::string_view key, int value);
void SaveFloat(std::string_view key, float value);
void SaveText(std::string_view key, std::string_view value);
void SaveDate(std::string_view key, Engine::DateTime value,
              std::string_view pattern = Engine::DateTime::kSaveFormat);
void SaveDecimal(std::string_view key, const BigDecimal& value);

// An empty text counts as absent.
template <class T>
std::optional<T> LoadRecord(std::string_view key) {
    const std::optional<std::string> json = LoadText(key);
    if (!json || json->empty()) return std::nullopt;
    try {
        T record{};
        Engine::Record::FromJson(*json, record);
        return record;
    } catch (const Engine::RecordError& error) {
        Rescue(key, error.what());
        return std::nullopt;
    }
}

// With a check that the record cannot make itself, such as an index against the size of a table.
template <class T>
std::optional<T> LoadRecord(std::string_view key, const auto& isUsable) {
    std::optional<T> record = LoadRecord<T>(key);
    if (!record || isUsable(*record)) return record;
    Rescue(key, "a value is out of range");
    return std::nullopt;
}

template <class T>
void SaveRecord(std::string_view key, const T& record) {
    SaveText(key, Engine::Record::ToJson(record));
}

template <class T>
std::optional<std::vector<T>> LoadList(std::string_view key) {
    auto saved = LoadRecord<Serialization<T>>(key);
    if (!saved) return std::nullopt;
    return std::move(saved->ToList());
}

template <class T>
void SaveList(std::string_view key, const std::vector<T>& list) {
    SaveRecord(key, Serialization<T>(list));
}

template <class K, class V>
std::optional<Dictionary<K, V>> LoadDictionary(std::string_view key) {
    auto saved = LoadRecord<Serialization<K, V>>(key);
    if (!saved) return std::nullopt;
    return std::move(saved->ToDictionary());
}

template <class K, class V>
void SaveDictionary(std::string_view key, const Dictionary<K, V>& dictionary) {
    SaveRecord(key, Serialization<K, V>(dictionary));
}

}  // namespace GameData
