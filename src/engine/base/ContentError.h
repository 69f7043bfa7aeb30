#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// A mistake in a content file. Code that reads a value throws it with the bare problem; the loader that
// knows the place throws it on with `At`.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    // `where` is "file:line". An error that already has a place keeps it.
    ContentError At(const std::string& where) const {
        if (isPlaced) return *this;
        ContentError placed(where + ": " + what());
        placed.isPlaced = true;
        return placed;
    }

private:
    bool isPlaced = false;
};

}  // namespace Engine
