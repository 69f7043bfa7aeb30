/*
 * Holds the locked cells as rows, bottom first, each carrying the number of the removal that
 * claimed it, or 0. Raising and collapsing shift whole rows, so a claim travels with its cells,
 * and PlaceCells then brings the nodes back in line with the array.
 */
#include "puzzle/board/BoardGrid.h"

#include <stdexcept>

#include "puzzle/board/Block.h"

namespace Zumblo {
namespace {

bool IsFilled(const Block::Block* cell) { return cell != nullptr; }

}  // namespace

bool BoardGrid::IsRowEmpty(int row) const { return std::ranges::none_of(rows.at(row).cells, IsFilled); }

bool BoardGrid::Fits(const Shape& shape) const {
    return std::ranges::all_of(shape, [this](Slot slot) { return IsFree(slot); });
}

Slot BoardGrid::Drop(const Shape& shape) const {
    // Ends at the floor at the latest, as no slot below row 0 is free; the shape needs at least
    // one slot.
    Slot step;
    while (Fits(Moved(shape, {0, step.y - 1}))) --step.y;
    return step;
}

std::optional<Slot> BoardGrid::WallKick(const Shape& shape) const {
    Slot kick;
    // Cells at columns -2, -1, 0 and 1 add up to a kick of +2, which puts them at 0 to 3. An
    // overlap met while the kick is still zero refuses the turn; a later one is left to the final
    // Fits.
    for (const Slot slot : shape) {
        kick.x += (slot.x < 0) - (slot.x >= kWidth);
        kick.y += (slot.y < 0) - (slot.y >= kHeight);
        if (kick == Slot{} && !IsFree(slot)) return std::nullopt;
    }
    return Fits(Moved(shape, kick)) ? std::optional(kick) : std::nullopt;
}

void BoardGrid::Put(Slot slot, Block::Block& cell) {
    if (!IsFree(slot)) throw std::logic_error("a cell was put into a slot that is not free");
    rows[slot.y].cells[slot.x] = cell;
    cell.GetNode().SetPosition(ToWorld(slot));
}

Block::Block* BoardGrid::Take(Slot slot) { return std::exchange(rows.at(slot.y).cells.at(slot.x), nullptr); }

void BoardGrid::Raise() {
    if (!IsRowEmpty(kHeight - 1)) throw std::logic_error("a cell was pushed off the board");
    std::rotate(rows.begin(), rows.end() - 1, rows.end());
    PlaceCells();
}

int BoardGrid::ClaimFullRows() {
    ++lastRemoval;
    for (Row& row : rows) {
        if (!row.removal && std::ranges::all_of(row.cells, IsFilled)) row.removal = lastRemoval;
    }
    return lastRemoval;
}

std::vector<int> BoardGrid::RowsOf(int removal) const {
    std::vector<int> claimed;
    for (int y = 0; y < kHeight; ++y) {
        if (rows[y].removal == removal) claimed.push_back(y);
    }
    return claimed;
}

void BoardGrid::Collapse(int removal) {
    const auto kept = std::remove_if(rows.begin(), rows.end(),
                                     [removal](const Row& row) { return row.removal == removal; });
    // Resets the rows left over at the top, so that neither old cells nor old claims linger there.
    std::fill(kept, rows.end(), Row{});
    PlaceCells();
}

bool BoardGrid::IsRemoving() const { return std::ranges::any_of(rows, &Row::removal); }

void BoardGrid::PlaceCells() const {
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (Block::Block* cell = At({x, y})) cell->GetNode().SetPosition(ToWorld({x, y}));
        }
    }
}

}  // namespace Zumblo
