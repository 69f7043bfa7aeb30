#include "engine/text/Parameters.h"

#include <algorithm>

namespace Engine {

bool Parameters::Set(std::string_view name, std::string_view value) {
    const std::string place = "{" + std::string(name) + "}";
    for (auto& [knownPlace, knownValue] : values) {
        if (knownPlace == place) return std::exchange(knownValue, std::string(value)) != value;
    }
    values.emplace_back(place, value);
    return true;
}

std::string Parameters::Fill(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        const auto match =
            std::ranges::find_if(values, [&](const auto& entry) { return pattern.starts_with(entry.first); });
        const bool isPlace = match != values.end();
        text += isPlace ? std::string_view(match->second) : pattern.substr(0, 1);
        pattern.remove_prefix(isPlace ? match->first.size() : 1);
    }
    return text;
}

}  // namespace Engine
