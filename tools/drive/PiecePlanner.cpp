/*
 * Chooses where a falling piece should rest by trying its four turns in the columns it can slide
 * to, dropping it and scoring the result. Rows are held as bit masks, which makes holes, edges and
 * full rows cheap to count. PlanLanding scores a single piece with Score; for combos it hands over
 * to PlanCombo, which can also try the next piece on each resulting stack. Scores are only
 * compared with one another, and the highest wins.
 */
#include "drive/PiecePlanner.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace Drive {
namespace {

using namespace Zumblo;

constexpr int kWidth = BoardGrid::kWidth;
// With a width of 4 this is 0b1111. Column x is bit x, so the right column is the highest bit.
constexpr unsigned kFullRow = (1u << kWidth) - 1;
constexpr unsigned kRightColumn = 1u << (kWidth - 1);
// A stack of more rows than this is cleared as fast as can be.
constexpr int kSafeHeight = 5;
constexpr int kSafeHeightForSeveral = 8;

// What each costs or earns.
constexpr int kPerHeight = -4;
// For each change between filled and empty along a row, walls included; an empty row has two.
constexpr int kPerEdge = -3;
// For each cell that differs from the one below it.
constexpr int kPerLedge = -9;
constexpr int kPerHole = -8;
// Multiplied by the depth at every row of a well, so it grows quickly: three rows cost 3 + 6 + 9 =
// 18.
constexpr int kPerWellDepth = -3;
constexpr int kPerRow = 4;
constexpr int kForSeveralRows = 20;
// Outweighs the 4 points for a single row, so a filled well pays only with two rows or more.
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
    // Goes from the top down. A row is joined to `covered` only after it has been counted, so a
    // cell is a hole when something filled lies above it. A row 101 under 111 has one.
    for (auto row = stack.rbegin(); row != stack.rend(); covered |= *row++)
        holes += std::popcount(covered & ~*row);
    return holes;
}

// How ragged the stack is. The columns of `ignored` count as walls.
int ScoreSurface(const Stack& stack, unsigned ignored) {
    int score = 0;
    // The floor counts as filled, so gaps in the bottom row are ledges too.
    unsigned below = kFullRow;
    std::array<int, kWidth> wellDepths{};
    for (const unsigned cells : stack) {
        const unsigned row = cells | ignored;
        // Moves the cells up by one bit and adds a wall on either side. With a width of 4, row
        // 0101 becomes 101011. XOR with itself shifted by one then marks where neighbours differ,
        // and the mask keeps the five borders: four edges here.
        const unsigned walled = row << 1 | 1 | 1u << (kWidth + 1);
        score += kPerEdge * std::popcount((walled ^ walled >> 1) & (kFullRow << 1 | 1));
        // The exchange hands out the row below and stores this one for the next round.
        score += kPerLedge * std::popcount(row ^ std::exchange(below, row));
        for (int x = 0; x < kWidth; ++x) {
            // Bits x to x + 2 are the left neighbour, the cell and the right neighbour. Only an
            // empty cell between two filled ones deepens the well; anything else starts it again
            // at 0.
            wellDepths[x] = (walled >> x & 0b111) == 0b101 ? wellDepths[x] + 1 : 0;
            score += kPerWellDepth * wellDepths[x];
        }
    }
    return score;
}

bool KeepsWell(const Stack& stack, PlayStyle style) {
    switch (style) {
        case PlayStyle::Relaxed:
            // Rows count from 0, so this asks for the sixth to be empty.
            return stack[kSafeHeight] == 0 && CountHoles(stack) == 0;
        case PlayStyle::Singles:
            return false;
        case PlayStyle::Several:
        case PlayStyle::Combos:
            return stack[kSafeHeightForSeveral] == 0;
    }
    return false;
}

int Score(Stack stack, const Shape& landed, PlayStyle style) {
    // Judged before the piece is added, so that a landing can't change the rules it is scored by.
    const bool isSafe = KeepsWell(stack, style);
    int heights = 0;
    for (const Slot slot : landed) {
        stack[slot.y] |= 1u << slot.x;
        heights += slot.y;
    }
    // Taking out the full rows lets those above move down. The resize puts empty rows back on top,
    // as other code indexes up to the full height.
    const int rows = static_cast<int>(std::erase(stack, kFullRow));
    stack.resize(BoardGrid::kHeight);

    int score = kPerHeight * heights / static_cast<int>(landed.size()) + kPerRow * rows +
                kPerHole * CountHoles(stack) + ScoreSurface(stack, isSafe ? kRightColumn : 0);
    // Four rows through the well earn 4 * 4 + 20 = 36, a single one 4 - 14 = -10, before the other
    // terms.
    if (isSafe && std::ranges::count(landed, kWidth - 1, &Slot::x) > 0)
        score += rows > 1 ? kForSeveralRows : kForFillingTheWell;
    return score;
}

int TopRow(const Shape& shape) { return std::ranges::max(shape, {}, &Slot::y).y; }

// The combo style, on the stack alone so that it can look a piece ahead.

// Below this many rows it clears no single row and keeps the right column open.
constexpr int kComboSafeHeight = 10;
constexpr int kForSingleRow = -40;
constexpr int kPerRowAtOnce = 30;

bool Fits(const Stack& stack, const Shape& shape) {
    return std::ranges::all_of(shape, [&](const Slot slot) {
        // The bounds come first, as they guard the index and the shift after them.
        return slot.x >= 0 && slot.x < kWidth && slot.y >= 0 && slot.y < BoardGrid::kHeight &&
               (stack[slot.y] >> slot.x & 1) == 0;
    });
}

int Height(const Stack& stack) {
    int height = BoardGrid::kHeight;
    while (height > 0 && stack[height - 1] == 0) --height;
    return height;
}

struct Landing {
    Shape slots;
    Stack after;
    // What the landing itself earns: its height, the rows it clears, and the right column it fills.
    int score = 0;
};

// Every landing that the piece reaches by turning where it appears, moving sideways and dropping.
std::vector<Landing> Landings(const Stack& stack, const Shape& piece, Slot spawn) {
    const bool isSafe = Height(stack) < kComboSafeHeight;
    std::vector<Landing> landings;
    Shape outline = Outline(piece);
    // Outline sorts by column, so back() is the rightmost slot. It is applied again after each
    // turn to bring the piece back to the axes.
    for (int turns = 0; turns < 4; ++turns, outline = Outline(Turned(outline, {}, true))) {
        // Keeps the top row where the piece appears and moves it left if it would stick out. With
        // a width of 10, a piece three wide that appears at column 8 starts at 7.
        const Slot start{std::min(spawn.x, kWidth - 1 - outline.back().x), spawn.y - TopRow(outline)};
        for (const int step : {-1, 1}) {
            // Stops at the first place that is blocked, since a piece can't slide through filled
            // cells.
            for (Shape above = Moved(outline, start); Fits(stack, above); above = Moved(above, {step, 0})) {
                Shape slots = above;
                while (Fits(stack, Moved(slots, {0, -1}))) slots = Moved(slots, {0, -1});
                // The start is visited in both directions, and some shapes look the same after a
                // turn. Leaving out repeats saves looking ahead from them again.
                if (std::ranges::any_of(landings, [&](const Landing& known) { return known.slots == slots; }))
                    continue;
                Landing landing{slots, stack};
                int heights = 0;
                for (const Slot slot : slots) {
                    landing.after[slot.y] |= 1u << slot.x;
                    heights += slot.y;
                }
                const int rows = static_cast<int>(std::erase(landing.after, kFullRow));
                landing.after.resize(BoardGrid::kHeight);
                landing.score = kPerHeight * heights / static_cast<int>(slots.size());
                // One row costs 40 while the stack is low and earns 4 once it is high. Two at once
                // earn 60, and none adds 0.
                if (rows == 1) {
                    landing.score += isSafe ? kForSingleRow : kPerRow;
                } else {
                    landing.score += kPerRowAtOnce * rows;
                }
                if (isSafe && rows < 2 && std::ranges::count(slots, kWidth - 1, &Slot::x) > 0)
                    landing.score += kForFillingTheWell;
                landings.push_back(std::move(landing));
            }
        }
    }
    return landings;
}

int ScoreStack(const Stack& stack) {
    const bool isSafe = Height(stack) < kComboSafeHeight;
    return kPerHole * CountHoles(stack) + ScoreSurface(stack, isSafe ? kRightColumn : 0);
}

Shape PlanCombo(const BoardGrid& grid, const Shape& falling, const Shape* next) {
    const Stack stack = StackOf(grid);
    // The next piece is taken to appear at the left column and top row that the falling one has
    // now.
    const Slot spawn{LeftColumn(falling), TopRow(falling)};
    Shape best = falling;
    int bestScore = std::numeric_limits<int>::min();
    for (const Landing& first : Landings(stack, falling, spawn)) {
        int score = std::numeric_limits<int>::min();
        if (next) {
            for (const Landing& second : Landings(first.after, *next, spawn))
                score = std::max(score, second.score + ScoreStack(second.after));
        }
        // With no room for the next piece the run is lost.
        if (!next || score > std::numeric_limits<int>::min()) {
            // The lowest int marks a landing with no follow-up. It is left as it is, since adding
            // to it could overflow, and the strict comparison below then rejects it.
            score = first.score + (next ? score : ScoreStack(first.after));
        }
        if (score <= bestScore) continue;
        bestScore = score;
        best = first.slots;
    }
    return best;
}

}  // namespace

int RowsCleared(const BoardGrid& grid, const Shape& landed) {
    Stack stack = StackOf(grid);
    for (const Slot slot : landed) {
        // Slots outside the grid are skipped, as they have no row to fill.
        if (BoardGrid::Contains(slot)) stack[slot.y] |= 1u << slot.x;
    }
    return static_cast<int>(std::ranges::count(stack, kFullRow));
}

int LeftColumn(const Shape& shape) { return std::ranges::min(shape).x; }

Shape Outline(Shape shape) {
    std::ranges::sort(shape);
    // Slots (4,7), (3,7), (5,7), (4,8) become (0,0), (1,0), (1,1), (2,0), in whatever order they
    // came.
    return Moved(shape, {-LeftColumn(shape), -std::ranges::min(shape, {}, &Slot::y).y});
}

Shape PlanLanding(const BoardGrid& grid, const Shape& falling, PlayStyle style, const Shape* next) {
    if (style == PlayStyle::Combos) return PlanCombo(grid, falling, next);
    const Stack stack = StackOf(grid);
    // If nothing fits, the piece is answered where it is. On equal scores the first landing found
    // stays.
    Shape best = falling;
    int bestScore = std::numeric_limits<int>::min();
    Shape outline = Outline(falling);
    for (int turns = 0; turns < 4; ++turns, outline = Outline(Turned(outline, {}, true))) {
        const Slot start{std::min(LeftColumn(falling), kWidth - 1 - outline.back().x),
                         TopRow(falling) - TopRow(outline)};
        for (const int step : {-1, 1}) {
            for (Shape above = Moved(outline, start); grid.Fits(above); above = Moved(above, {step, 0})) {
                // Drop gives the way down as an offset, which is added to the place above.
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
