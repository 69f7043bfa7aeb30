#pragma once

#include <stdexcept>
#include <string>

namespace Bake {

// A fault in the art, told with the file (and line or look) where an artist will find it.
struct ArtError : std::runtime_error {
    ArtError(const std::string& where, const std::string& what) : std::runtime_error(where + ": " + what) {}
};

}  // namespace Bake
