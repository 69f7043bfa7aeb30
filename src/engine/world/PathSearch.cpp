#include "engine/world/PathSearch.h"

#include <limits>
#include <queue>

#include "engine/world/WalkGrid.h"

namespace Engine {
namespace {

using Cell = WalkGrid::Cell;

constexpr int kStraightCost = 10;
constexpr int kDiagonalCost = 14;
constexpr Cell kSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

int OpenGroundCost(Cell from, Cell to) {
    const int across = std::abs(to.x - from.x);
    const int along = std::abs(to.y - from.y);
    return std::min(across, along) * kDiagonalCost + std::abs(across - along) * kStraightCost;
}

// Among equal totals the one nearest the goal goes first, so open ground is crossed without fanning out.
struct Candidate {
    int total;
    int remaining;
    int index;

    auto operator<=>(const Candidate&) const = default;
};

// A* between two cells of one island: the centres of the cells from the start to the goal.
std::vector<Vec2> SearchCells(const WalkGrid& grid, Cell start, Cell goal) {
    constexpr int kNone = -1;
    std::vector<int> costs(grid.CellCount(), std::numeric_limits<int>::max());
    std::vector<int> cameFrom(grid.CellCount(), kNone);
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open;
    const auto reach = [&](Cell cell, int cost, int previous) {
        const int index = grid.Index(cell);
        if (cost >= costs[index]) return;
        costs[index] = cost;
        cameFrom[index] = previous;
        const int remaining = OpenGroundCost(cell, goal);
        open.push({cost + remaining, remaining, index});
    };

    reach(start, 0, kNone);
    while (open.top().remaining > 0) {
        const auto [total, remaining, index] = open.top();
        open.pop();
        if (total - remaining > costs[index]) continue;
        const Cell cell = grid.FromIndex(index);
        for (const Cell step : kSteps) {
            const Cell next{cell.x + step.x, cell.y + step.y};
            // A diagonal step cuts no corner.
            if (grid.IsWalkable(next) && grid.IsWalkable({next.x, cell.y}) &&
                grid.IsWalkable({cell.x, next.y}))
                reach(next, costs[index] + OpenGroundCost(cell, next), index);
        }
    }

    std::vector<Vec2> centres;
    for (int index = grid.Index(goal); index != kNone; index = cameFrom[index])
        centres.push_back(grid.Centre(grid.FromIndex(index)));
    std::ranges::reverse(centres);
    return centres;
}

// Drops each point whose successor can be seen from the last one kept.
std::vector<Vec2> Straightened(const WalkGrid& grid, Vec2 from, const std::vector<Vec2>& points) {
    std::vector<Vec2> corners;
    for (size_t i = 0; i < points.size(); ++i) {
        if (i + 1 < points.size() && grid.IsClear(from, points[i + 1])) continue;
        from = corners.emplace_back(points[i]);
    }
    return corners;
}

}  // namespace

std::vector<Vec2> FindPath(const WalkGrid& grid, Vec2 from, Vec2 to) {
    const std::optional<Vec2> start = grid.NearestWalkable(from);
    if (!start) return {};
    const Vec2 end = grid.NearestWalkable(to, start).value();
    if (grid.IsClear(*start, end)) return {end};

    std::vector<Vec2> points = SearchCells(grid, grid.CellAt(*start), grid.CellAt(end));
    points.push_back(end);
    // A pass turns as soon as one point is hidden, though a later one may be in sight again.
    return Straightened(grid, *start, Straightened(grid, *start, points));
}

}  // namespace Engine
