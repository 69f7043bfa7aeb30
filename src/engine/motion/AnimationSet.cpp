/*
 * Reads each animation file on first request and keeps it in one map, where entries never move, so
 * the clip pointers held elsewhere stay valid. It also samples tracks and finds clips by name.
 */
#include "engine/motion/AnimationSet.h"

#include <fmt/core.h>

#include <map>

#include "engine/base/Math.h"
#include "engine/base/Service.h"
#include "engine/motion/AnimationReader.h"

namespace Engine {
namespace {

struct LoadedSets : std::map<std::string, AnimationSet, std::less<>> {};

}  // namespace

float Track::ValueAt(float time) const {
    // Needs at least one key, in order of time. Linear keys of 0 at 0 s and 10 at 2 s give 2.5 at
    // 0.5 s.
    const auto next = std::ranges::find_if(keys, [&](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return next->value;
    const Key& last = next[-1];
    if (next == keys.end() || isStepped) return last.value;
    return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

const AnimationSet& AnimationSet::Get(std::string_view name) {
    auto& sets = Service<LoadedSets>();
    if (const auto known = sets.find(name); known != sets.end()) return known->second;
    // A file that fails to read throws before anything is stored.
    return sets.emplace(name, ReadAnimations(OpenAnimations(name))).first->second;
}

const Clip& AnimationSet::GetClip(std::string_view name) const {
    const auto clip = std::ranges::find(clips, name, &Clip::name);
    if (clip == clips.end()) throw ContentError(fmt::format("no clip \"{}\"", name));
    return *clip;
}

void ParseValue(std::string_view name, const AnimationSet*& value) { value = &AnimationSet::Get(name); }

}  // namespace Engine
