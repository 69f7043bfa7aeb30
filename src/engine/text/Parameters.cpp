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

std::string Parameters::Fill(std::string_view pattern, bool isolatesValues) const {
    // First-strong isolate and pop directional isolate, in UTF-8.
    constexpr std::string_view kIsolate = "\u2068", kEndIsolate = "\u2069";
    std::string text;
    while (!pattern.empty()) {
        const auto match =
            std::ranges::find_if(values, [&](const auto& entry) { return pattern.starts_with(entry.first); });
        if (match == values.end()) {
            text += pattern.front();
            pattern.remove_prefix(1);
            continue;
        }
        if (isolatesValues) text += kIsolate;
        text += match->second;
        if (isolatesValues) text += kEndIsolate;
        pattern.remove_prefix(match->first.size());
    }
    return text;
}

}  // namespace Engine
