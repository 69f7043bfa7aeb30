#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>

#include "bake/Picture.h"

namespace Bake {

// A surface that shows one box of art units, to paint on and then take as a picture.
class Canvas {
public:
    using Box = Engine::AtlasIndex::Box;

    // One that would be absurdly large is an error at `where`.
    Canvas(const Box& view, float scale, const std::string& where);

    cairo_t* Context() const { return context.get(); }
    Box ToPixels(const Box& box) const;

    // One that doesn't fit a page is an error.
    Picture Take(bool trim) const;

    // Turns a pixel of cairo's into one of a page, or back.
    static std::uint32_t SwapRedAndBlue(std::uint32_t pixel);

private:
    struct Area {
        int left, top, right, bottom;
    };

    const std::uint32_t* Row(int y) const;
    Area PaintedArea() const;

    Box view;
    std::string where;
    int width;
    int height;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context;
};

}  // namespace Bake
