#include <fmt/core.h>

#include "engine/render/DrawList.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class DrawListTest : public EngineTest {
protected:
    // A square of 100 points, drawn from the sprite, at that place on the canvas.
    void Square(const std::string& sprite, Vec2 centre) {
        Make(fmt::format(
            R"(<Node><Canvas/><Node pos="{} {}" size="100"><Image sprite="{}" mode="Stretch"/></Node></Node>)",
            centre.x, centre.y, sprite));
    }
};

// Two pictures from one page, with one from another page drawn between them in the order of the tree.
TEST_F(DrawListTest, JoinsAnEarlierBatchOnlyPastWhatItDoesNotCover) {
    struct Case {
        Vec2 last;
        std::vector<int> quadsPerBatch;
        // The right edge of what the first batch draws.
        float firstReaches;
    };
    const Case cases[] = {
        {{300, 0}, {2, 1}, 350},
        {{50, 0}, {1, 1, 1}, -250},
    };
    for (const Case& each : cases) {
        Relaunch();
        Square("ui/white", {-300, 0});
        Square("icon/coin", {0, 0});
        Square("ui/white", each.last);
        DrawList list;
        list.Build();
        std::vector<int> quads;
        int next = 0;
        for (const DrawList::Batch& batch : list.Batches()) {
            quads.push_back(batch.indexCount / 6);
            EXPECT_EQ(batch.firstIndex, next);
            next += batch.indexCount;
        }
        EXPECT_EQ(quads, each.quadsPerBatch) << each.last.x;
        float reach = -1000;
        for (int i = 0; i < list.Batches().front().indexCount; ++i)
            reach = std::max(reach, list.Vertices()[list.Indices()[i]].position.x);
        EXPECT_FLOAT_EQ(reach, each.firstReaches) << each.last.x;
    }
}

}  // namespace
}  // namespace Engine
