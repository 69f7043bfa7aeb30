/*
 * Fits grid margins and heights to the columns that a width can hold.
 */
#include "core/utils/GridUtils.h"

#include "engine/widgets/GridLayout.h"

using namespace Engine;

int Utils::GetGridLayoutItemCount(const GridLayout& grid, float width) { return grid.ColumnsIn(width); }

void Utils::AutoGridLayoutSize(GridLayout& grid, float width) {
    const float rowWidth = grid.BlockSize(grid.ColumnsIn(width), 1).x;
    // Whole units only: 75 to spare gives margins of 37.
    grid.padding.left = grid.padding.right = std::trunc((width - rowWidth) / 2);
}

void Utils::AdaptiveListItemHeight(Node& list, int itemCount) {
    const auto& grid = list.Require<GridLayout>();
    if (itemCount == 0) itemCount = grid.ColumnsIn(list.Size().x);
    const auto active = static_cast<int>(std::ranges::count_if(list.Children(), &Node::IsActive));
    // Rounds the rows up: 7 active children at 3 a row take 3 rows.
    list.SetSize({list.Size().x, grid.BlockSize(itemCount, (active + itemCount - 1) / itemCount).y});
}
