#pragma once

#include <string>
#include <vector>

namespace Bake {

// Brings a folder of baked art up to date with the drawings. Each baked top folder carries a stamp, a hash
// of its files and of the palettes they use, and is left alone while the stamp holds.
class ArtBaker {
public:
    struct Report {
        std::vector<std::string> baked;   // the top folders that were baked anew
        std::vector<std::string> errors;  // a fault in one folder doesn't stop the others
    };

    static Report Update(const std::string& artDir, const std::string& outDir);
};

}  // namespace Bake
