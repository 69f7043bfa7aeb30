#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Parse.h"

// The kinds of value that describe a `ParticleSystem`.
namespace Engine {

// Each particle draws its own value: "min max", or one number.
struct FloatRange {
    float min = 0;
    float max = 0;
};

// Particles let out together: "12" at the start, "12@0.3" that many seconds in.
struct Burst {
    int count = 0;
    float time = 0;
};

// A value over a particle's life, by evenly spaced keys: "0 1 1 0".
template <class T>
struct LifeCurve {
    std::vector<T> keys;

    T At(float fraction) const {
        const float place = Clamp01(fraction) * static_cast<float>(keys.size() - 1);
        const auto before = static_cast<size_t>(place);
        return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], place - before);
    }
};

void ParseValue(std::string_view text, FloatRange& value);
void ParseValue(std::string_view text, Burst& value);

template <class T>
void ParseValue(std::string_view text, LifeCurve<T>& value) {
    const std::vector<std::string_view> keys = Split(text, ' ');
    if (keys.empty()) RejectValue(text, "a list of keys");
    value.keys.clear();
    for (const std::string_view key : keys) value.keys.push_back(Parse<T>(key));
}

}  // namespace Engine
