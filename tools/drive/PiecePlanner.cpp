#include "drive/PiecePlanner.h"

#include <bit>
#include <limits>

namespace Drive {
namespace {

using namespace Zumblo;

constexpr int kWidth = BoardGrid::kWidth;
constexpr unsigned kFullRow = (1u << kWidth) - 1;
constexpr unsigned kRightColumn = 1u << (kWidth - 1);
// A stack of more rows than this is cleared as fast as can be.
constexpr int kSafeHeight = 5;
constexpr int kSafeHeightForSeveral = 8;

// What each costs or earns.
constexpr int kPerHeight = -4;
constexpr int kPerEdge = -3;
constexpr int kPerLedge = -9;
constexpr int kPerHole = -8;
constexpr int kPerWellDepth = -3;
constexpr int kPerRow = 4;
constexpr int kForSeveralRows = 20;
constexpr int kForFillingTheWell = -14;

// A bit for each cell, from the bottom row up.
using Stack = std::vector<unsigned>;

Stack StackOf(const BoardGrid& grid) {
    Stack stack(BoardGrid::kHeight);
    for (int y = 0; y < BoardGrid::kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) stack[y] |= static_cast<unsigned>(!grid.IsFree({x, y})) << x;
    }
    return stack;
}

int CountHoles(const Stack& stack) {
    int holes = 0;
    unsigned covered = 0;
    for (auto row = stack.rbegin(); row != stack.rend(); covered |= *row++)
        holes += std::popcount(covered & ~*row);
    return holes;
}

// How ragged the stack is. The columns of `ignored` count as walls.
int ScoreSurface(const Stack& stack, unsigned ignored) {
    int score = 0;
    unsigned below = kFullRow;
    std::array<int, kWidth> wellDepths{};
    for (const unsigned cells : stack) {
        const unsigned row = cells | ignored;
        const unsigned walled = row << 1 | 1 | 1u << (kWidth + 1);
        score += kPerEdge * std::popcount((walled ^ walled >> 1) & (kFullRow << 1 | 1));
        score += kPerLedge * std::popcount(row ^ std::exchange(below, row));
        for (int x = 0; x < kWidth; ++x) {
            wellDepths[x] = (walled >> x & 0b111) == 0b101 ? wellDepths[x] + 1 : 0;
            score += kPerWellDepth * wellDepths[x];
        }
    }
    return score;
}

bool KeepsWell(const Stack& stack, PlayStyle style) {
    switch (style) {
        case PlayStyle::Relaxed:
            return stack[kSafeHeight] == 0 && CountHoles(stack) == 0;
        case PlayStyle::Singles:
            return false;
        case PlayStyle::Several:
            return stack[kSafeHeightForSeveral] == 0;
    }
    return false;
}

int Score(Stack stack, const Shape& landed, PlayStyle style) {
    const bool isSafe = KeepsWell(stack, style);
    int heights = 0;
    for (const Slot slot : landed) {
        stack[slot.y] |= 1u << slot.x;
        heights += slot.y;
    }
    const int rows = static_cast<int>(std::erase(stack, kFullRow));
    stack.resize(BoardGrid::kHeight);

    int score = kPerHeight * heights / static_cast<int>(landed.size()) + kPerRow * rows +
                kPerHole * CountHoles(stack) + ScoreSurface(stack, isSafe ? kRightColumn : 0);
    if (isSafe && std::ranges::count(landed, kWidth - 1, &Slot::x) > 0)
        score += rows > 1 ? kForSeveralRows : kForFillingTheWell;
    return score;
}

int TopRow(const Shape& shape) { return std::ranges::max(shape, {}, &Slot::y).y; }

}  // namespace

int LeftColumn(const Shape& shape) { return std::ranges::min(shape).x; }

Shape Outline(Shape shape) {
    std::ranges::sort(shape);
    return Moved(shape, {-LeftColumn(shape), -std::ranges::min(shape, {}, &Slot::y).y});
}

Shape PlanLanding(const BoardGrid& grid, const Shape& falling, PlayStyle style) {
    const Stack stack = StackOf(grid);
    Shape best = falling;
    int bestScore = std::numeric_limits<int>::min();
    Shape outline = Outline(falling);
    for (int turns = 0; turns < 4; ++turns, outline = Outline(Turned(outline, {}, true))) {
        const Slot start{std::min(LeftColumn(falling), kWidth - 1 - outline.back().x),
                         TopRow(falling) - TopRow(outline)};
        for (const int step : {-1, 1}) {
            for (Shape above = Moved(outline, start); grid.Fits(above); above = Moved(above, {step, 0})) {
                const Shape landed = Moved(above, grid.Drop(above));
                const int score = Score(stack, landed, style);
                if (score <= bestScore) continue;
                bestScore = score;
                best = landed;
            }
        }
    }
    return best;
}

}  // namespace Drive
