/*
 * Loads a drawing's SVG text into librsvg, with a stylesheet made from the colours and the shown
 * names, and renders the whole drawing or one limb of it onto a canvas. A failure reported by the
 * library becomes an ArtError with the drawing's path. The painter keeps only a reference to the
 * drawing, which must therefore outlive it.
 */
#include "bake/Painter.h"

#include <librsvg/rsvg.h>

#include "bake/ArtError.h"
#include "bake/Canvas.h"
#include "bake/Drawing.h"

namespace Bake {
namespace {

const guint8* Bytes(const std::string& text) { return reinterpret_cast<const guint8*>(text.data()); }

void ThrowIfSet(GError* error, const std::string& path) {
    if (!error) return;
    // Owned here so that it is freed as the throw leaves the function.
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    throw ArtError(path, error->message);
}

}  // namespace

Painter::Painter(const Drawing& drawing, const Colors& colors, const std::set<std::string>& show)
    : drawing(drawing), handle(nullptr, g_object_unref) {
    GError* error = nullptr;
    handle.reset(rsvg_handle_new_from_data(Bytes(drawing.svg), drawing.svg.size(), &error));
    ThrowIfSet(error, drawing.path);

    const std::string css = drawing.Stylesheet(colors, show);
    if (!css.empty()) rsvg_handle_set_stylesheet(handle.get(), Bytes(css), css.size(), &error);
    ThrowIfSet(error, drawing.path);
}

void Painter::Paint(Canvas& canvas) const { PaintLayer(canvas, nullptr); }

void Painter::PaintLimb(Canvas& canvas, const std::string& limb) const {
    // The library wants the id with a hash sign, so "arm" is asked for as "#arm".
    if (drawing.HasLimb(limb)) PaintLayer(canvas, ("#" + limb).c_str());
}

void Painter::PaintLayer(Canvas& canvas, const char* id) const {
    // A limb also gets the viewport of the whole drawing, so it lands where it lies in the whole.
    const Box box = canvas.ToPixels(drawing.view);
    const RsvgRectangle viewport{box.x, box.y, box.width, box.height};
    GError* error = nullptr;
    rsvg_handle_render_layer(handle.get(), canvas.Context(), id, &viewport, &error);
    ThrowIfSet(error, drawing.path);
}

}  // namespace Bake
