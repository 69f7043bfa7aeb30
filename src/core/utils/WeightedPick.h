#pragma once

#include <functional>

#include "engine/platform/Random.h"

namespace Utils {

// A random element, each as likely as its weight. Null when the list is empty, or when rounding carries the
// roll past its end.
template <class List, class Weight>
const typename List::value_type* WeightedPick(const List& list, Weight weight) {
    float total = 0;
    for (const auto& item : list) total += std::invoke(weight, item);
    float roll = Engine::Random::Range(0.0f, total);
    for (const auto& item : list) {
        roll -= std::invoke(weight, item);
        if (roll <= 0) return &item;
    }
    return nullptr;
}

}  // namespace Utils
