#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace Engine {

// What the baker made of one top folder of the art: where on the folder's pages each sprite and each limb
// lies. Art units are those of the drawings, so y runs down.
struct AtlasIndex {
    struct Box {
        float x = 0, y = 0, width = 0, height = 0;
    };

    struct Image {
        int page = 0;
        Box pixels;                    // on the page
        Box view;                      // the logical bounds, in art units
        Box content;                   // the part of the view that the pixels cover
        std::array<float, 4> slice{};  // the left, top, right and bottom borders, in art units
    };

    struct Limb {
        std::string name;
        float jointX = 0, jointY = 0;
        Image image;
    };

    struct PageSize {
        int width = 0, height = 0;
    };

    std::vector<PageSize> pages;
    std::map<std::string, Image> sprites;
    std::map<std::string, std::vector<Limb>> looks;  // limbs from back to front

    static std::string IndexPath(const std::string& folder);
    static std::string PagePath(const std::string& folder, int page);

    // Both take the baked folder and throw std::runtime_error, naming the file.
    static AtlasIndex Load(const std::string& folder);
    void Save(const std::string& folder) const;
};

}  // namespace Engine
