/*
 * Names component classes by their demangled type and finds them again by a full or shortened
 * dotted name.
 */
#include "engine/scene/Registry.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>

#include "engine/App.h"
#include "engine/base/ContentError.h"

namespace Engine {
namespace {

std::string Dotted(std::string name) {
    for (size_t at = name.find("::"); at != name.npos; at = name.find("::")) name.replace(at, 2, ".");
    return name;
}

}  // namespace

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence the free. It returns null on failure, and then
    // the raw type name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return Dotted(name ? name.get() : type.name());
}

const ComponentType& Registry::Get(std::string_view name) const {
    // The leading dot makes a match start at a whole segment: "EnemyManager" finds
    // "Factory.Enemy.EnemyManager", but "Manager" doesn't.
    const std::string ending = "." + Dotted(std::string(name));
    const std::string_view whole = std::string_view(ending).substr(1);
    const ComponentType* found = nullptr;
    // The search goes on after a hit, because a second match has to be reported as ambiguous.
    for (const ComponentType& type : types) {
        if (type.name != whole && !type.name.ends_with(ending)) continue;
        if (found) throw ContentError(fmt::format("\"{}\" could be {} or {}", name, found->name, type.name));
        found = &type;
    }
    if (!found) throw ContentError(fmt::format("no component \"{}\"", name));
    return *found;
}

const Registry& Registry::Current() { return *App::Current().Options().registry; }

}  // namespace Engine
