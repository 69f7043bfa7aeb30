/*
 * Checks the sizes and positions that layouts give their children, first for a column holding a
 * grid and a row, then for a bubble that follows its text. Changes are normally picked up in the
 * next frame, so the tests run one before measuring; Rebuild does the work at once.
 */
#include "engine/widgets/GridLayout.h"
#include "engine/widgets/Label.h"
#include "support/TouchTest.h"

using namespace Engine;

namespace {

using LayoutTest = TouchTest;

TEST_F(LayoutTest, NestedLayoutsSettleInOneFrame) {
    Node& column = Ui(R"(
        <Node size="340 0" pivot="top"><ColumnLayout spacing="10" padding="10" stretch="true" fitHeight="true"/>
          <Node name="Back" anchor="stretch"><IgnoreLayout/></Node>
          <Node name="Grid"><GridLayout cellSize="100 50" spacing="10" centreLastRow="true" fitHeight="true"/>
            <Node repeat="4" scale="0.5"/>
          </Node>
          <Node name="Row" size="0 40"><RowLayout spacing="20" align="right"/>
            <Node size="30"/><Node size="30" active="false"/><Node size="50 20" pivot="top-left"/>
          </Node>
        </Node>)")
                       .Child(0);
    Frames();
    // The grid's two rows take 50 + 10 + 50 and the row 40; with paddings and spacing of 10 that
    // makes 180. Back ignores the layout and simply fills it.
    EXPECT_EQ(column.At("Back").Size(), (Vec2{340, 180}));
    EXPECT_EQ(column.At("Grid/#0").Position(), (Vec2{-110, -35}));
    EXPECT_EQ(column.At("Grid/#3").Position(), (Vec2{0, -95}));
    EXPECT_EQ(column.At("Grid/#3").Scale().x, 0.5f);
    // The hidden child takes no room, so 30 + 20 + 50 ends at the right edge, 160, and starts at
    // 60. Positions are those of the pivots: the centre at 75 here, the top left corner at 110
    // below.
    EXPECT_EQ(column.At("Row/#0").Position(), (Vec2{75, -150}));
    EXPECT_EQ(column.At("Row/#2").Position(), (Vec2{110, -140}));

    column.SetActive(false);
    column.At("Grid/#1").SetActive(false);
    column.Require<Layout>().Rebuild();
    // Three cells fit in one row, so the height is 10 + 50 + 10 + 40 + 10, worked out even while
    // the column is inactive.
    EXPECT_EQ(column.Size().y, 120);
    EXPECT_EQ(column.At("Grid/#3").Position(), (Vec2{110, -35}));
}

TEST_F(LayoutTest, ABubbleGrowsWithItsTextWithoutShrinkingIt) {
    Node& row = Ui(R"(<Node><RowLayout fitWidth="true"/><Node size="50"/>
        <Node name="Bubble"><FitLabel label="Text" padding="20" maxWidth="400" fitHeight="true"/>
          <Node name="Text" margin="20"><Label/></Node>
        </Node></Node>)")
                    .Child(0);
    auto& label = row.At<Label>("Bubble/Text");
    Vec2 last;
    for (const char* text : {"Hi", "A much longer greeting that has to wrap over several lines"}) {
        label.SetText(text);
        Frames();
        const Vec2 size = row.At("Bubble").Size();
        // The text may be 400 wide, and the padding of 20 on both sides brings the limit to 440.
        EXPECT_TRUE(size.x > last.x && size.y > last.y && size.x <= 440);
        EXPECT_FLOAT_EQ(row.Size().x, size.x + 50);
        EXPECT_EQ(label.Layout().fontSize, label.fontSize);
        EXPECT_FALSE(label.Layout().overflows);
        last = size;
    }
}

}  // namespace
