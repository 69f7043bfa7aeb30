/*
 * Divides a rectangle into square cells, blocks those near obstacles and numbers the connected
 * regions that remain. The numbers tell at once whether one place can be reached from another,
 * which the search for the nearest walkable point uses. Lines are tested by stepping through the
 * cells they cross.
 */
#include "engine/world/WalkGrid.h"

#include <limits>

namespace Engine {
namespace {

constexpr float kFar = std::numeric_limits<float>::infinity();
// How much of a cell's side a point is moved into, so that rounding can't put it back in the next cell.
constexpr float kInnerFraction = 0.98f;

// A line's progress across the cell borders of one axis, in fractions of the line.
struct Crossing {
    // From 2.25 to 4.25 the stride is 0.5 and the first border, at 3, comes at 0.375 of the line.
    // An axis without movement has its next border at infinity.
    Crossing(float from, float to)
        : step(to < from ? -1 : 1), stride(to == from ? kFar : 1 / std::abs(to - from)) {
        const float inCell = from - std::floor(from);
        next = to == from ? kFar : (step < 0 ? inCell : 1 - inCell) * stride;
    }
    int Cross() {
        next += stride;
        return step;
    }

    int step;
    float stride;
    float next;
};

}  // namespace

// Rounds the area to whole cells, at least one each way: a width of 10.3 with cells of 0.5 makes
// 21 columns, which reach 0.2 beyond it.
WalkGrid::WalkGrid(const Rect& area, float cellSize, const std::vector<Shape>& obstacles, float clearance)
    : origin(area.min),
      cellSize(cellSize),
      width(std::max(1, RoundToInt(area.Size().x / cellSize))),
      height(std::max(1, RoundToInt(area.Size().y / cellSize))),
      islands(CellCount(), kUnnumbered) {
    // Blocking comes first, since numbering passes over the cells that are already marked.
    for (const Shape& obstacle : obstacles) Block(obstacle, clearance);
    NumberIslands();
}

WalkGrid::Cell WalkGrid::CellAt(Vec2 point) const {
    const Vec2 place = (point - origin) / cellSize;
    return {static_cast<int>(std::floor(place.x)), static_cast<int>(std::floor(place.y))};
}

Vec2 WalkGrid::Centre(Cell cell) const { return origin + Vec2{cell.x + 0.5f, cell.y + 0.5f} * cellSize; }

WalkGrid::Cell WalkGrid::Clamped(Cell cell) const {
    return {std::clamp(cell.x, 0, width - 1), std::clamp(cell.y, 0, height - 1)};
}

void WalkGrid::Block(const Shape& obstacle, float clearance) {
    const Rect bounds = obstacle.Bounds().Grown(clearance);
    const Cell first = Clamped(CellAt(bounds.min));
    const Cell last = Clamped(CellAt(bounds.max));
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            // The cell's centre alone decides. Clamping can bring in border cells for an obstacle
            // outside the grid, and this test spares those that are too far from it.
            if (obstacle.DistanceTo(Centre({x, y})) <= clearance) islands[Index({x, y})] = kBlocked;
        }
    }
}

// Floods each region through the four sides of its cells. Cells that meet only at a corner stay
// apart, in keeping with `SearchCells`, which takes no diagonal step past a blocked cell and needs
// a goal on the start's island.
void WalkGrid::NumberIslands() {
    int island = kUnnumbered;
    std::vector<Cell> open;
    for (int seed = 0; seed < CellCount(); ++seed) {
        if (islands[seed] != kUnnumbered) continue;
        ++island;
        open.push_back(FromIndex(seed));
        while (!open.empty()) {
            const auto [x, y] = open.back();
            open.pop_back();
            // Several neighbours may have added the same cell before it was numbered.
            if (Island({x, y}) != kUnnumbered) continue;
            islands[Index({x, y})] = island;
            open.insert(open.end(), {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}});
        }
    }
}

bool WalkGrid::IsClear(Vec2 from, Vec2 to) const {
    const Vec2 start = (from - origin) / cellSize;
    const Vec2 end = (to - origin) / cellSize;
    Crossing columns(start.x, end.x);
    Crossing rows(start.y, end.y);
    const Cell last = CellAt(to);
    for (Cell cell = CellAt(from); IsWalkable(cell);) {
        if (cell == last) return true;
        // An axis that has reached its last cell moves no more, so rounding can't carry the walk
        // past the end. From (0, 0) to (2, 1) it takes three steps, whatever their order. On a tie
        // the row changes first.
        if (cell.y == last.y || (cell.x != last.x && columns.next < rows.next)) {
            cell.x += columns.Cross();
        } else {
            cell.y += rows.Cross();
        }
    }
    return false;
}

// A point that already counts comes back unchanged. `reachableFrom` should lie on walkable ground,
// as its own island then holds at least one answer.
std::optional<Vec2> WalkGrid::NearestWalkable(Vec2 point, std::optional<Vec2> reachableFrom) const {
    const auto counts = [&](Cell cell) {
        return IsWalkable(cell) && (!reachableFrom || Island(cell) == Island(CellAt(*reachableFrom)));
    };
    if (counts(CellAt(point))) return point;
    if (islands.empty()) return {};

    std::optional<Vec2> nearest;
    float least = kFar;
    const auto consider = [&](Cell cell) {
        if (!counts(cell)) return;
        // With cells of 0.5 the point stays 0.005 inside the border, so `CellAt` finds this same
        // cell again.
        const Rect inner = Rect::Around(Centre(cell), Vec2{cellSize, cellSize} * kInnerFraction);
        const Vec2 place{std::clamp(point.x, inner.min.x, inner.max.x),
                         std::clamp(point.y, inner.min.y, inner.max.y)};
        if (Distance(point, place) >= least) return;
        least = Distance(point, place);
        nearest = place;
    };
    // Ever larger squares, until none of their cells can be nearer.
    const auto [x, y] = Clamped(CellAt(point));
    // A cell in a ring is at least ring - 1 cells away. The first find doesn't end the search, as
    // a corner of one ring can be farther than a side of the next: with cells of 0.5 and a find at
    // 0.6, ring 2 is still tried and ring 3 is not.
    for (int ring = 0; ring < std::max(width, height) && (ring - 1) * cellSize < least; ++ring) {
        for (int i = -ring; i <= ring; ++i) {
            // One cell on each side of the square; its corners come up twice, which changes
            // nothing, as only a nearer place replaces the last.
            for (const Cell cell :
                 {Cell{x + i, y - ring}, {x + i, y + ring}, {x - ring, y + i}, {x + ring, y + i}})
                consider(cell);
        }
    }
    return nearest;
}

}  // namespace Engine
