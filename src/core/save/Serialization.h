#pragma once

#include "core/save/Dictionary.h"
#include "engine/records/Record.h"

#include <utility>
#include <vector>

// The record around a saved list (one type) or a saved dictionary (two types).
template <class... Types>
class Serialization;

// Stored as {"target":[...]}.
template <class T>
class Serialization<T> {
public:
    Serialization() = default;
    explicit Serialization(std::vector<T> list) : target(std::move(list)) {}

    std::vector<T>& ToList() { return target; }

    void Fields(Engine::Record& record) { record.Field("target", target); }

private:
    std::vector<T> target;
};

// Stored as {"keys":[...],"values":[...]}, the two lists running side by side.
template <class K, class V>
class Serialization<K, V> {
public:
    Serialization() = default;
    explicit Serialization(GameData::Dictionary<K, V> dictionary) : target(std::move(dictionary)) {}

    GameData::Dictionary<K, V>& ToDictionary() { return target; }

    void Fields(Engine::Record& record) {
        record.Field("keys", keys);
        record.Field("values", values);
    }

    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : target) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    // What one list has more than the other is passed over.
    void OnAfterDeserialize() {
        target.Clear();
        for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i)
            target[keys[i]] = std::move(values[i]);
    }

private:
    std::vector<K> keys;
    std::vector<V> values;
    GameData::Dictionary<K, V> target;
};
