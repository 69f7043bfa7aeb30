/*
 * Moves a piece as one origin slot plus a list of cell offsets, and keeps the nodes in step with
 * both. Appear starts the fall, TryMove and Rotate ask the grid before changing anything, and
 * AddToGrid hands the cells over.
 */
#include "puzzle/board/ZumbloBlock.h"

#include "core/utils/RandomSequence.h"
#include "engine/scene/Binder.h"
#include "puzzle/board/Block.h"
#include "puzzle/board/BoardGrid.h"

using namespace Engine;

namespace Zumblo::Block {

void ZumbloBlock::Bind(Binder& bind) {
    bind.Field("zumbloType", zumbloType);
    bind.Field("rotationPoint", rotationPoint);
}

void ZumbloBlock::OnLoaded() {
    // Both lists are filled in child order and share their indices, which Arrange and AddToGrid
    // rely on.
    for (Node* cell : GetNode().Children()) {
        Blocks.emplace_back(cell->Require<Block>());
        blockPosList.push_back(Slot::Nearest(cell->LocalPosition()));
    }
}

void ZumbloBlock::Appear(const BoardGrid& grid, Slot slot) {
    isFall = true;
    origin = slot;
    GetNode().SetPosition(grid.ToWorld(slot));
    // A reused piece may still be turned from its last fall. Arrange takes a copy, so the
    // template's layout stays intact.
    Arrange(blockPosList);
    for (const auto& cell : Blocks) cell->GetNode().SetActive(true);
}

void ZumbloBlock::SetSoldiers(int count) {
    const int cells = static_cast<int>(Blocks.size());
    for (const int index : Utils::GetRandomSequence(0, cells, std::min(count, cells)))
        Blocks[index]->SetSoldier();
}

void ZumbloBlock::Move(Slot step) {
    origin = origin + step;
    GetNode().SetPosition(GetNode().Position() + step.Point());
}

bool ZumbloBlock::TryMove(const BoardGrid& grid, Slot step) {
    if (!grid.Fits(Moved(Slots(), step))) return false;
    Move(step);
    return true;
}

void ZumbloBlock::Rotate(const BoardGrid& grid, bool isClockwise) {
    // About a pivot of (0, 0), a clockwise turn takes the offset (1, 0) to (0, -1).
    const Shape turned = Turned(offsets, rotationPoint, isClockwise);
    const std::optional<Slot> kick = grid.WallKick(Moved(turned, origin));
    if (!kick) return;
    Arrange(turned);
    Move(*kick);
}

void ZumbloBlock::AddToGrid(BoardGrid& grid) {
    isFall = false;
    for (size_t i = 0; i < Blocks.size(); ++i) {
        // Put throws if the slot isn't free, so the piece must fit where it stands.
        grid.Put(origin + offsets[i], *Blocks[i]);
        Blocks[i]->Flash();
    }
}

bool ZumbloBlock::IsSpent() const {
    return !isFall &&
           std::ranges::none_of(Blocks, [](const auto& cell) { return cell->GetNode().IsActive(); });
}

void ZumbloBlock::Clear() {
    for (const auto& cell : Blocks) cell->ClearAll();
    GetNode().SetActive(false);
}

void ZumbloBlock::Arrange(Shape shape) {
    offsets = std::move(shape);
    for (size_t i = 0; i < Blocks.size(); ++i) Blocks[i]->GetNode().SetLocalPosition(offsets[i].Point());
}

}  // namespace Zumblo::Block
