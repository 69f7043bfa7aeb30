#pragma once

namespace Engine {
class GridLayout;
class Node;
}  // namespace Engine

namespace Utils {

// The cells that fit in a row of this width between the grid's margins; at least one.
int GetGridLayoutItemCount(const Engine::GridLayout& grid, float width);
// Sets the left and right margins so that a full row is centred in this width.
void AutoGridLayoutSize(Engine::GridLayout& grid, float width);
// Makes a grid as tall as its active children need at `itemCount` to a row; 0 for as many as fit.
void AdaptiveListItemHeight(Engine::Node& list, int itemCount = 0);

}  // namespace Utils
