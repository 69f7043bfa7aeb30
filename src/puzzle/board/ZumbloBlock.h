#pragma once

#include "engine/scene/Component.h"
#include "puzzle/board/Slot.h"
#include "puzzle/board/ZumbloType.h"

namespace Zumblo {
class BoardGrid;
}

namespace Zumblo::Block {

class Block;

// A piece, whose children are its cells. It turns by rearranging them, so that their pictures and their
// riders stay upright. Once locked it only keeps them company until the last is cleared.
class ZumbloBlock : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

    // Starts to fall from `slot`, whole and unturned, whether it fits there or not.
    void Appear(const BoardGrid& grid, Slot slot);
    // On that many different cells, or on all.
    void SetSoldiers(int count);
    Shape Slots() const { return Moved(offsets, origin); }
    // The point that it turns about, in the world.
    Engine::Vec2 Pivot() const { return GetNode().ToWorld(rotationPoint); }

    void Move(Slot step);
    // Both leave the piece as it is where it wouldn't fit.
    bool TryMove(const BoardGrid& grid, Slot step);
    void Rotate(const BoardGrid& grid, bool isClockwise);
    void AddToGrid(BoardGrid& grid);

    // Locked, and with no cell left.
    bool IsSpent() const;
    // Back to the pool, and its soldiers with it.
    void Clear();

    ZumbloType zumbloType = ZumbloType::I;

private:
    void OnLoaded() override;
    void Arrange(Shape shape);

    std::vector<Engine::Ref<Block>> Blocks;
    // The cells as the template has them, and as they are now; both from the piece's own slot.
    Shape blockPosList;
    Shape offsets;
    Engine::Vec2 rotationPoint;
    Slot origin;
    bool isFall = false;
};

}  // namespace Zumblo::Block
