#pragma once

#include <memory>
#include <set>
#include <string>

#include "bake/Palettes.h"

struct _RsvgHandle;

namespace Bake {

class Canvas;
struct Drawing;

// One drawing in one set of colours, to be painted whole or a limb at a time. It belongs to one thread.
class Painter {
public:
    Painter(const Drawing& drawing, const Colors& colors, const std::set<std::string>& show);

    void Paint(Canvas& canvas) const;
    // Paints nothing when the drawing has no such limb.
    void PaintLimb(Canvas& canvas, const std::string& limb) const;

private:
    void PaintLayer(Canvas& canvas, const char* id) const;

    const Drawing& drawing;
    std::unique_ptr<_RsvgHandle, void (*)(void*)> handle;
};

}  // namespace Bake
