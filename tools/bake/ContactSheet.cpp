/*
 * Bakes one top folder in memory and lays its sprites and assembled looks out in a grid of
 * captioned cells, saved as a PNG. Write turns the pages into cairo's colour order, has ListCells
 * choose and name the cells, works out the grid from their number, and calls DrawCell for each,
 * which draws the layers with DrawImage straight from the pages. The baked index supplies the
 * placement, so the sheet also shows how trimming and packing turned out.
 */
#include "bake/ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "bake/ArtError.h"
#include "bake/Canvas.h"
#include "bake/FolderBaker.h"

namespace Bake {
namespace {

using Image = Engine::AtlasIndex::Image;

constexpr int kSheetWidth = 1800;
constexpr int kSmallestCell = 150;
constexpr int kLargestCell = 450;
constexpr int kMargin = 6;
constexpr int kCaptionHeight = 22;
constexpr double kFontSize = 13;
constexpr double kLargestZoom = 1.5;

struct Cell {
    std::string caption;
    std::vector<Image> layers;
};

// A look becomes one cell with a layer for each limb, in the order they are painted. If it has a
// portrait as well, that is a sprite of the same name and gets a cell of its own.
std::vector<Cell> ListCells(const Engine::AtlasIndex& index, const std::string& filter) {
    std::vector<Cell> cells;
    const auto add = [&](const std::string& name, std::vector<Image> layers) {
        // The filter sees the full name, while the caption loses everything up to the first slash.
        // For a name without one, npos + 1 wraps to 0 and the whole name stays.
        if (name.find(filter) != name.npos)
            cells.push_back({name.substr(name.find('/') + 1), std::move(layers)});
    };
    for (const auto& [name, limbs] : index.looks) {
        std::vector<Image> layers;
        for (const auto& limb : limbs) layers.push_back(limb.image);
        add(name, std::move(layers));
    }
    for (const auto& [name, image] : index.sprites) add(name, {image});
    return cells;
}

// The page's pixels must be in cairo's order.
void DrawImage(cairo_t* context, const Image& image, Engine::AtlasPage& page) {
    const Box& pixels = image.pixels;
    // The surface borrows the page's memory instead of copying it: it starts at the image's corner
    // and steps by the full page width to reach the next row. The page must outlive it.
    std::uint32_t* corner = page.pixels.data() + std::lround(pixels.y) * page.width + std::lround(pixels.x);
    cairo_surface_t* source = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(corner), CAIRO_FORMAT_ARGB32, static_cast<int>(pixels.width),
        static_cast<int>(pixels.height), page.width * static_cast<int>(sizeof *corner));
    cairo_save(context);
    // Pixels are scaled to units first and then moved to the content's corner, since cairo applies
    // the latest transform first. A picture 100 pixels wide with content 50 units wide is drawn at
    // 0.5.
    cairo_translate(context, image.content.x, image.content.y);
    cairo_scale(context, image.content.width / pixels.width, image.content.height / pixels.height);
    cairo_set_source_surface(context, source, 0, 0);
    cairo_paint(context);
    cairo_restore(context);
    cairo_surface_destroy(source);
}

void DrawCell(cairo_t* context, const Cell& cell, double size, std::vector<Engine::AtlasPage>& pages) {
    cairo_text_extents_t extents;
    // The caption comes before the zoom below, which would scale it too.
    cairo_set_font_size(context, kFontSize);
    cairo_text_extents(context, cell.caption.c_str(), &extents);
    cairo_set_source_rgb(context, 1, 1, 1);
    cairo_move_to(context, (size - extents.width) / 2, size + kFontSize);
    cairo_show_text(context, cell.caption.c_str());

    // A look's layers share one view, so the first speaks for the rest. In a cell of 150, a view
    // 200 high gets a zoom of 138 / 200 = 0.69; small views stop at kLargestZoom.
    const Box& view = cell.layers.front().view;
    const double zoom = std::min(kLargestZoom, (size - 2 * kMargin) / std::max(view.width, view.height));
    cairo_translate(context, size / 2, size / 2);
    cairo_scale(context, zoom, zoom);
    cairo_translate(context, -view.x - view.width / 2, -view.y - view.height / 2);
    cairo_set_source_rgba(context, 1, 1, 1, 0.1);
    cairo_rectangle(context, view.x, view.y, view.width, view.height);
    cairo_fill(context);
    for (const Image& layer : cell.layers)
        DrawImage(context, layer, pages[static_cast<std::size_t>(layer.page)]);
}

}  // namespace

void ContactSheet::Write(const std::string& folderPath, const std::string& pngPath,
                         const std::string& filter) {
    // The canonical path makes sure that a path such as "." still yields a real folder name and
    // parent.
    const std::filesystem::path folder = std::filesystem::canonical(folderPath);
    const std::string artDir = folder.parent_path();
    BakedFolder baked =
        FolderBaker::Bake(FolderBaker::ReadSources(artDir, folder.filename()), Palettes(artDir));
    for (Engine::AtlasPage& page : baked.pages) {
        std::ranges::transform(page.pixels, page.pixels.begin(), Canvas::SwapRedAndBlue);
    }
    const std::vector<Cell> cells = ListCells(baked.index, filter);
    if (cells.empty()) throw ArtError(folderPath, "nothing to show");

    const int count = static_cast<int>(cells.size());
    // The limits come to 4 and 12 columns. Fifty cells give 10 columns of 180 pixels in 5 rows;
    // eight give 4 columns of 450 in 2 rows.
    const int columns = std::clamp(static_cast<int>(std::sqrt(2 * count)), kSheetWidth / kLargestCell,
                                   kSheetWidth / kSmallestCell);
    const int size = kSheetWidth / columns;
    const int rowHeight = size + kCaptionHeight;
    const int rows = (count + columns - 1) / columns;
    const Canvas canvas({0, 0, kSheetWidth, static_cast<float>(rows * rowHeight)}, 1, pngPath);
    cairo_t* context = canvas.Context();
    cairo_set_source_rgb(context, 0.4, 0.45, 0.58);
    cairo_paint(context);
    for (int i = 0; const Cell& cell : cells) {
        const auto [row, column] = std::div(i++, columns);
        // DrawCell leaves its translation and zoom behind, so each cell starts from a fresh
        // matrix.
        cairo_identity_matrix(context);
        cairo_translate(context, column * size, row * rowHeight);
        DrawCell(context, cell, size, baked.pages);
    }
    // The surface is written directly, without Take, as the PNG writer wants cairo's colour order
    // and the sheet needn't fit a page.
    if (cairo_surface_write_to_png(cairo_get_target(context), pngPath.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw ArtError(pngPath, "cannot be written");
    }
}

}  // namespace Bake
