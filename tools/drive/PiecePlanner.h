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
    // Plays for the combo: looks at the preview too, keeps the right column open and clears no single row
    // while the stack is below half the board, and takes two rows or more at once wherever they come.
    Combos,
};

// Where a sensible player would put the falling piece, as the slots it would rest in. It keeps the stack low
// and without holes, and keeps the right column as its style says. It never looks under overhangs; only the
// combo style looks at `next`, the outline of the piece in the preview, when it is known.
Zumblo::Shape PlanLanding(const Zumblo::BoardGrid& grid, const Zumblo::Shape& falling,
                          PlayStyle style = PlayStyle::Relaxed, const Zumblo::Shape* next = nullptr);

// How many rows the piece clears where it lands.
int RowsCleared(const Zumblo::BoardGrid& grid, const Zumblo::Shape& landed);

// The shape in a fixed order and moved against both axes, so that equal outlines compare equal.
Zumblo::Shape Outline(Zumblo::Shape shape);
int LeftColumn(const Zumblo::Shape& shape);

}  // namespace Drive
