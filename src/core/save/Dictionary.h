#pragma once

#include <list>
#include <stdexcept>
#include <utility>

namespace GameData {

// A small map that keeps its entries in the order they were added. A value stays at its address
// until it is removed, so cards and lists may point at it. Look-ups are linear.
template <class K, class V>
class Dictionary {
public:
    // Null when absent.
    const V* Find(const K& key) const {
        for (const auto& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
    bool ContainsKey(const K& key) const { return Find(key) != nullptr; }

    // Throws std::out_of_range when absent.
    const V& At(const K& key) const {
        if (const V* value = Find(key)) return *value;
        throw std::out_of_range("the dictionary has no such key");
    }
    V& At(const K& key) { return const_cast<V&>(std::as_const(*this).At(key)); }

    // Adds a default value when absent.
    V& operator[](const K& key) {
        if (V* value = Find(key)) return *value;
        return entries.emplace_back(key, V{}).second;
    }

    void Remove(const K& key) {
        entries.remove_if([&](const auto& entry) { return entry.first == key; });
    }
    void Clear() { entries.clear(); }
    int Count() const { return static_cast<int>(entries.size()); }

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::list<std::pair<K, V>> entries;
};

}  // namespace GameData
