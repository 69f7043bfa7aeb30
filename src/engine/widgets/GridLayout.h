#pragma once

#include "engine/scene/NamedPoint.h"
#include "engine/widgets/Layout.h"

namespace Engine {

// Gives its children one size and sets them in rows, from the top left.
class GridLayout : public Layout {
public:
    void Bind(Binder& bind) override;

    // How many cells fit side by side, with the padding, into a width; at least one.
    int ColumnsIn(float width) const;
    // Of a block of cells, without the padding.
    Vec2 BlockSize(int columnCount, int rowCount) const;

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    // 0 for as many as fit.
    int columns = 0;
    // Where the block of cells lies in the node.
    NamedPoint align{{0.5f, 1}};
    // A row that isn't full starts at the block's left unless this is set.
    bool centreLastRow = false;

private:
    void Arrange() override;
};

}  // namespace Engine
