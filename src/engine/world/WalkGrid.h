#pragma once

#include <optional>
#include <vector>

#include "engine/world/Shape.h"

namespace Engine {

// An area of the world cut into square cells, each walkable or not. All outside the area is blocked.
class WalkGrid {
public:
    struct Cell {
        int x = 0;
        int y = 0;

        bool operator==(const Cell&) const = default;
    };

    WalkGrid() = default;
    // A cell is blocked when its centre lies within `clearance` of an obstacle.
    WalkGrid(const Rect& area, float cellSize, const std::vector<Shape>& obstacles, float clearance);

    Cell CellAt(Vec2 point) const;
    Vec2 Centre(Cell cell) const;
    int CellCount() const { return width * height; }
    int Index(Cell cell) const { return cell.y * width + cell.x; }
    Cell FromIndex(int index) const { return {index % width, index / width}; }

    bool IsWalkable(Cell cell) const { return Island(cell) != kBlocked; }
    // Whether the straight line crosses walkable cells only.
    bool IsClear(Vec2 from, Vec2 to) const;
    // The point itself when it is walkable; nothing when no place is. With `reachableFrom`, only places
    // that can be walked to from there count.
    std::optional<Vec2> NearestWalkable(Vec2 point, std::optional<Vec2> reachableFrom = {}) const;

private:
    static constexpr int kBlocked = -1;
    static constexpr int kUnnumbered = 0;

    int Island(Cell cell) const {
        const bool isInside = cell.x >= 0 && cell.y >= 0 && cell.x < width && cell.y < height;
        return isInside ? islands[Index(cell)] : kBlocked;
    }
    Cell Clamped(Cell cell) const;
    void Block(const Shape& obstacle, float clearance);
    void NumberIslands();

    Vec2 origin;
    float cellSize = 1;
    int width = 0;
    int height = 0;
    // Cells that are joined by a walk share a number.
    std::vector<int> islands;
};

}  // namespace Engine
