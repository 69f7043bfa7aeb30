#include "engine/widgets/GridLayout.h"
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
    EXPECT_EQ(column.At("Back").Size(), (Vec2{340, 180}));
    EXPECT_EQ(column.At("Grid/#0").Position(), (Vec2{-110, -35}));
    EXPECT_EQ(column.At("Grid/#3").Position(), (Vec2{0, -95}));
    EXPECT_EQ(column.At("Grid/#3").Scale().x, 0.5f);
    EXPECT_EQ(column.At("Row/#0").Position(), (Vec2{75, -150}));
    EXPECT_EQ(column.At("Row/#2").Position(), (Vec2{110, -140}));

    column.SetActive(false);
    column.At("Grid/#1").SetActive(false);
    column.Require<Layout>().Rebuild();
    EXPECT_EQ(column.Size().y, 120);
    EXPECT_EQ(column.At("Grid/#3").Position(), (Vec2{110, -35}));
}

}  // namespace
