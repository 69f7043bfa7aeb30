#pragma once

#include <map>
#include <string>

namespace Bake {

// Class to colour.
using Colors = std::map<std::string, std::string>;

// The named palettes of every `*palettes.json` in the art.
class Palettes {
public:
    explicit Palettes(const std::string& artDir);

    const Colors* Find(const std::string& name) const;
    // An unknown name is an error at `where`.
    const Colors& Get(const std::string& name, const std::string& where) const;

    // The renderer passes over a colour it cannot read, so a typing slip would otherwise go unseen.
    static void CheckColors(const Colors& colors, const std::string& where);

private:
    std::map<std::string, Colors> palettes;
};

}  // namespace Bake
