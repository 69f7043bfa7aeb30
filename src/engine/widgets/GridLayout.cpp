/*
 * Works out the columns and rows, fits the node to the block they make, and then sizes and places
 * each item from the block's corner.
 */
#include "engine/widgets/GridLayout.h"

#include "engine/scene/Binder.h"

namespace Engine {

void GridLayout::Bind(Binder& bind) {
    Layout::Bind(bind);
    bind.Field("cellSize", cellSize);
    bind.Field("spacing", spacing);
    bind.Field("columns", columns);
    bind.Field("align", align);
    bind.Field("centreLastRow", centreLastRow);
}

int GridLayout::ColumnsIn(float width) const {
    // Keeps rounding from costing a row that fits exactly its last cell.
    constexpr float kSlack = 0.01f;
    // A row has one gap fewer than cells, so one spacing is added to the room: without padding,
    // cells of 100 spaced by 10 fit a width of 320 as 330.01 / 110, which is 3.
    const float room = width - padding.left - padding.right + spacing.x + kSlack;
    return std::max(1, static_cast<int>(room / std::max(cellSize.x + spacing.x, 1.0f)));
}

Vec2 GridLayout::BlockSize(int columnCount, int rowCount) const {
    if (columnCount == 0 || rowCount == 0) return {};
    return (cellSize + spacing) * Vec2{static_cast<float>(columnCount), static_cast<float>(rowCount)} -
           spacing;
}

void GridLayout::Arrange() {
    const std::vector<Node*> items = Items();
    const int count = static_cast<int>(items.size());
    const int perRow = columns > 0 ? columns : ColumnsIn(GetNode().Size().x);
    // Rounds the rows up: 7 items at 3 to a row need 3.
    const Vec2 block = BlockSize(perRow, (count + perRow - 1) / perRow);
    Fit(block);

    const Vec2 corner = AlignedCorner(Inner(), block, align.fractions);
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        // Above 0 only in the last row: with 7 items at 3 to a row it lacks 2, so its one cell
        // moves right by 1 column.
        const int missing = centreLastRow ? std::max(0, (row + 1) * perRow - count) : 0;
        const Vec2 cell{static_cast<float>(i % perRow) + static_cast<float>(missing) / 2,
                        static_cast<float>(-row)};
        Resize(*items[i], cellSize);
        PlaceTopLeft(*items[i], corner + cell * (cellSize + spacing));
    }
}

}  // namespace Engine
