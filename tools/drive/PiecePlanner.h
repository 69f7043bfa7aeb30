#pragma once

#include "puzzle/board/BoardGrid.h"

namespace Drive {

// How a player goes about clearing rows.
enum class PlayStyle {
    // Leaves the right column open for a clear of several rows while the stack is low and without holes.
    Relaxed,
    // Fills that column too, and so clears rows one at a time.
    Singles,
    // Builds up to eight rows, over holes too, for clears of several rows.
    Several,
};

// Where a sensible player would put the falling piece, as the slots it would rest in. It keeps the stack low
// and without holes, and keeps the right column as its style says. It looks neither at the preview nor under
// overhangs.
Zumblo::Shape PlanLanding(const Zumblo::BoardGrid& grid, const Zumblo::Shape& falling,
                          PlayStyle style = PlayStyle::Relaxed);

// The shape in a fixed order and moved against both axes, so that equal outlines compare equal.
Zumblo::Shape Outline(Zumblo::Shape shape);
int LeftColumn(const Zumblo::Shape& shape);

}  // namespace Drive
