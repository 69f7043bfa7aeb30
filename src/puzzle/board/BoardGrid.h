#pragma once

#include <array>
#include <optional>

#include "engine/base/Ref.h"
#include "puzzle/board/Slot.h"

namespace Zumblo {

namespace Block {
class Block;
}

// The locked cells, and what fits between them. Only the grid moves a locked cell, and always to its slot, so
// the two can't disagree.
//
// A full row is first claimed by a removal, and stays solid until that removal collapses. Several may be
// under way: each knows its rows by its number, wherever they have sunk to.
class BoardGrid {
public:
    static constexpr int kWidth = 10;
    static constexpr int kHeight = 20;

    // The world position of the bottom-left slot.
    Slot origin;

    static bool Contains(Slot slot) {
        return slot.x >= 0 && slot.x < kWidth && slot.y >= 0 && slot.y < kHeight;
    }
    Engine::Vec2 ToWorld(Slot slot) const { return (origin + slot).Point(); }
    Block::Block* At(Slot slot) const { return rows.at(slot.y).cells.at(slot.x); }
    bool IsFree(Slot slot) const { return Contains(slot) && !rows[slot.y].removal && !At(slot); }
    bool IsRowEmpty(int row) const;

    bool Fits(const Shape& shape) const;
    // The step to where a shape that fits comes to rest.
    Slot Drop(const Shape& shape) const;
    // The step that frees a shape which has just turned: one inwards for each cell outside the board. Nothing
    // if it doesn't fit there.
    std::optional<Slot> WallKick(const Shape& shape) const;

    void Put(Slot slot, Block::Block& cell);
    // Empties a slot, and answers the cell that it held, if any.
    Block::Block* Take(Slot slot);
    void Clear() { rows = {}; }
    // Opens an empty bottom row. The top row must be empty.
    void Raise();

    // Gives the full rows that no removal has claimed to a new one, and answers its number.
    int ClaimFullRows();
    std::vector<int> RowsOf(int removal) const;
    void Collapse(int removal);
    bool IsClaimed(int row) const { return rows.at(row).removal != 0; }
    bool IsRemoving() const;

private:
    struct Row {
        std::array<Engine::Ref<Block::Block>, kWidth> cells;
        int removal = 0;
    };

    void PlaceCells() const;

    std::array<Row, kHeight> rows;
    int lastRemoval = 0;
};

}  // namespace Zumblo
