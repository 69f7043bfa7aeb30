#pragma once

#include "puzzle/board/BoardGrid.h"

namespace Drive {

// Where a sensible player would put the falling piece, as the slots it would rest in. It keeps the stack low
// and without holes, and while that is so it leaves the right column open for a clear of several rows. It
// looks neither at the preview nor under overhangs. Without `keepsWell` it fills that column too, and so
// clears its rows one at a time.
Zumblo::Shape PlanLanding(const Zumblo::BoardGrid& grid, const Zumblo::Shape& falling, bool keepsWell = true);

// The shape in a fixed order and moved against both axes, so that equal outlines compare equal.
Zumblo::Shape Outline(Zumblo::Shape shape);
int LeftColumn(const Zumblo::Shape& shape);

}  // namespace Drive
