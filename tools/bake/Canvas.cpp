/*
 * Sets up a cairo image for a box of art units and turns what was painted on it into a page bitmap
 * with its place in those units. The constructor fixes the size in whole pixels, callers paint
 * through the context, and Take cuts out the painted area, reorders the colour bytes and converts
 * the cut back to units. Size is checked twice, loosely before the surface is made and strictly
 * after trimming.
 */
#include "bake/Canvas.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "bake/ArtError.h"
#include "bake/Packer.h"

namespace Bake {
namespace {

// Trimming may yet bring a canvas that is larger than a page down to size.
constexpr float kMaxCanvasSize = 4 * Engine::AtlasPage::kSize;

ArtError TooLarge(const std::string& where) {
    return {where, "too large for a page, which takes " + std::to_string(Packer::kMaxPictureSize) +
                       " pixels a side; lower the scale"};
}

// The limit is tested before rounding, so a huge product never reaches the cast. A side has at
// least one pixel: 10.4 units at scale 2 give 21, and 0.2 units at scale 1 give 1 instead of 0.
int PixelCount(float units, float scale, const std::string& where) {
    if (units * scale > kMaxCanvasSize) throw TooLarge(where);
    return std::max(1, static_cast<int>(std::lround(units * scale)));
}

}  // namespace

// The members are initialized in the order the class declares them, which matters here: the
// surface needs both sizes and the context needs the surface. Destruction runs the other way,
// context first.
Canvas::Canvas(const Box& view, float scale, const std::string& where)
    : view(view),
      where(where),
      width(PixelCount(view.width, scale, where)),
      height(PixelCount(view.height, scale, where)),
      surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      context(cairo_create(surface.get()), cairo_destroy) {}

// The factors come from the rounded size, not from the scale that was asked for, so the view's far
// edge falls exactly on the last pixel's edge. With 10.4 units on 21 pixels the factor is about
// 2.02, not 2.
Canvas::Box Canvas::ToPixels(const Box& box) const {
    const float scaleX = static_cast<float>(width) / view.width;
    const float scaleY = static_cast<float>(height) / view.height;
    return {(box.x - view.x) * scaleX, (box.y - view.y) * scaleY, box.width * scaleX, box.height * scaleY};
}

Picture Canvas::Take(bool trim) const {
    // Cairo may hold back drawing until a flush, and Row reads the memory directly.
    cairo_surface_flush(surface.get());
    const Area area = trim ? PaintedArea() : Area{0, 0, width, height};
    Picture picture;
    Engine::AtlasPage& bitmap = picture.bitmap;
    bitmap.width = area.right - area.left;
    bitmap.height = area.bottom - area.top;
    if (std::max(bitmap.width, bitmap.height) > Packer::kMaxPictureSize) throw TooLarge(where);
    for (int y = area.top; y < area.bottom; ++y) {
        std::transform(Row(y) + area.left, Row(y) + area.right, std::back_inserter(bitmap.pixels),
                       SwapRedAndBlue);
    }

    const auto unitsX = [&](int pixels) {
        return view.width * static_cast<float>(pixels) / static_cast<float>(width);
    };
    const auto unitsY = [&](int pixels) {
        return view.height * static_cast<float>(pixels) / static_cast<float>(height);
    };
    picture.image.view = view;
    picture.image.content = {view.x + unitsX(area.left), view.y + unitsY(area.top), unitsX(bitmap.width),
                             unitsY(bitmap.height)};
    return picture;
}

// Cairo keeps a pixel as a native 32-bit number with alpha on top, then red, green and blue. Alpha
// and green stay where they are: 0x80112233 becomes 0x80332211. A second call undoes the first.
std::uint32_t Canvas::SwapRedAndBlue(std::uint32_t pixel) {
    static_assert(std::endian::native == std::endian::little);
    return (pixel & 0xFF00FF00) | (pixel >> 16 & 0xFF) | (pixel & 0xFF) << 16;
}

const std::uint32_t* Canvas::Row(int y) const {
    // The stride is in bytes and may be more than four times the width, so rows are found by byte
    // offset.
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    return reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t{y} *
                                                             cairo_image_surface_get_stride(surface.get()));
}

Canvas::Area Canvas::PaintedArea() const {
    // The area starts inside out, so the first painted pixel sets every side. Right and bottom lie
    // one past the last pixel; a right of 0 therefore means that nothing was painted, and a single
    // clear pixel is returned to keep the picture from being empty.
    Area area{width, height, 0, 0};
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = Row(y);
        for (int x = 0; x < width; ++x) {
            if (row[x] == 0) continue;
            area = {std::min(area.left, x), std::min(area.top, y), std::max(area.right, x + 1), y + 1};
        }
    }
    if (area.right == 0) return {0, 0, 1, 1};
    // A clear pixel stays all round, so that a turned sprite's outline fades out and isn't cut by its quad.
    return {std::max(area.left - 1, 0), std::max(area.top - 1, 0), std::min(area.right + 1, width),
            std::min(area.bottom + 1, height)};
}

}  // namespace Bake
