#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Bake {

// A file of the art, read whole, so that what is hashed is what is baked.
struct SourceFile {
    std::string path;
    std::string name;  // from the art's root: "icon/coin.svg"
    std::string text;

    // The files below `folder` of `artDir` whose names are `wanted`, in the order of their names.
    static std::vector<SourceFile> ReadAll(const std::string& artDir, const std::string& folder,
                                           const std::function<bool(const std::string&)>& wanted);
};

}  // namespace Bake
