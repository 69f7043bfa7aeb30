/*
 * Gathers the palettes of all matching files into one map and checks their colours on the way. The
 * files share one set of names, so a name that two of them use is refused. Nothing is removed
 * after construction, so what Find and Get hand out stays valid as long as the Palettes object
 * does.
 */
#include "bake/Palettes.h"

#include <nlohmann/json.hpp>

#include "bake/ArtError.h"
#include "bake/SourceFile.h"

namespace Bake {
namespace {

// Takes "none", or a hash sign with 3, 6 or 8 hex digits: "#fa0" has length 4 and passes, "#ff00"
// has length 5 and does not.
bool IsColor(const std::string& text) {
    if (text == "none") return true;
    const bool knownLength = text.size() == 4 || text.size() == 7 || text.size() == 9;
    return knownLength && text[0] == '#' && text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos;
}

}  // namespace

Palettes::Palettes(const std::string& artDir) {
    const auto wanted = [](const std::string& name) { return name.ends_with("palettes.json"); };
    for (const SourceFile& file : SourceFile::ReadAll(artDir, "", wanted)) {
        try {
            for (const auto& [name, colors] :
                 nlohmann::json::parse(file.text).get<std::map<std::string, Colors>>()) {
                CheckColors(colors, file.path);
                // On a name already present, emplace changes nothing and returns false.
                if (!palettes.emplace(name, colors).second) {
                    throw ArtError(file.path, "another file also has the palette \"" + name + "\"");
                }
            }
        } catch (const nlohmann::json::exception& error) {
            throw ArtError(file.path, error.what());
        }
    }
}

const Colors* Palettes::Find(const std::string& name) const {
    const auto found = palettes.find(name);
    return found == palettes.end() ? nullptr : &found->second;
}

const Colors& Palettes::Get(const std::string& name, const std::string& where) const {
    if (const Colors* colors = Find(name)) return *colors;
    throw ArtError(where, "no palette \"" + name + "\"");
}

void Palettes::CheckColors(const Colors& colors, const std::string& where) {
    for (const auto& [name, color] : colors) {
        if (!IsColor(color)) throw ArtError(where, "\"" + color + "\" of \"" + name + "\" is not a colour");
    }
}

}  // namespace Bake
