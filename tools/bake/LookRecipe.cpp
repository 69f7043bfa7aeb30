/*
 * Turns the text of one looks file into a list of recipes. The scale and portrait of the whole
 * file are read first into a recipe that serves as a template, and each entry under "looks" starts
 * as a copy of it and adds its own drawings, palettes, colours and shown names. Faults found here
 * and faults thrown by the JSON library both leave as an ArtError that names the file and, once an
 * entry has begun, that entry.
 */
#include "bake/LookRecipe.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "bake/ArtError.h"
#include "bake/SourceFile.h"

namespace Bake {
namespace {

using Json = nlohmann::json;

// A misspelt optional key would otherwise be passed over and its default used without a word.
void CheckKeys(const Json& object, std::initializer_list<std::string_view> known, const std::string& where) {
    for (const auto& item : object.items()) {
        if (std::ranges::count(known, item.key()) == 0)
            throw ArtError(where, "unknown key \"" + item.key() + "\"");
    }
}

float ReadScale(const Json& object, const std::string& where) {
    const float scale = object.value("scale", 1.0f);
    if (scale <= 0) throw ArtError(where, "the scale must be positive");
    return scale;
}

LookRecipe::Portrait ReadPortrait(const Json& object, const std::string& where) {
    CheckKeys(object, {"view", "scale"}, where);
    const auto [x, y, width, height] = object.at("view").get<std::array<float, 4>>();
    if (width <= 0 || height <= 0) throw ArtError(where, "the portrait's view is empty");
    return {{x, y, width, height}, ReadScale(object, where)};
}

void ReadLook(const Json& entry, const std::string& folder, LookRecipe& look) {
    CheckKeys(entry, {"drawings", "palettes", "colors", "show"}, look.where);
    for (const Json& drawing : entry.at("drawings")) {
        look.drawings.push_back(folder + "parts/" + drawing.get<std::string>() + ".svg");
    }
    if (look.drawings.empty()) throw ArtError(look.where, "no drawings");
    // A missing key gives back the value passed as the default, so the field stays as it was.
    look.palettes = entry.value("palettes", look.palettes);
    look.colors = entry.value("colors", look.colors);
    look.show = entry.value("show", look.show);
    Palettes::CheckColors(look.colors, look.where);
}

}  // namespace

std::vector<LookRecipe> LookRecipe::ReadAll(const SourceFile& file) {
    // "soldier/looks.json" gives "soldier/". Without a slash, npos + 1 wraps to 0 and the folder
    // is empty.
    const std::string folder = file.name.substr(0, file.name.rfind('/') + 1);
    std::vector<LookRecipe> looks;
    std::string where = file.path;
    try {
        const Json root = Json::parse(file.text);
        CheckKeys(root, {"scale", "portrait", "looks"}, where);
        LookRecipe common;
        common.scale = ReadScale(root, where);
        if (root.contains("portrait")) common.portrait = ReadPortrait(root["portrait"], where);

        for (const auto& item : root.at("looks").items()) {
            LookRecipe& look = looks.emplace_back(common);
            look.name = folder + item.key();
            // `where` is declared outside the try block so that the catch can name the entry that
            // was being read.
            look.where = where = file.path + ": " + item.key();
            ReadLook(item.value(), folder, look);
        }
    } catch (const Json::exception& error) {
        throw ArtError(where, error.what());
    }
    return looks;
}

}  // namespace Bake
