/*
 * Loads a JSON table from a temporary content folder and checks that it is kept for the whole
 * launch and that errors say where they are. Relaunch() is what makes the engine forget a loaded
 * table.
 */
#include "engine/records/Table.h"

#include "engine/base/ContentError.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using Palette = std::map<int, Color>;

class TableTest : public EngineTest {
protected:
    TableTest() {
        options.contentFolder = folder.Path();
        Relaunch();
    }
};

TEST_F(TableTest, IsReadOncePerLaunch) {
    folder.Write("data/Palette.json", R"({"3":"#FF0000"})");
    const Palette& palette = LoadTable<Palette>("Palette");
    EXPECT_EQ(palette.at(3), Color::Hex(0xFF0000));

    folder.Write("data/Palette.json", "{}");
    // The same address shows that the changed file wasn't read again.
    EXPECT_EQ(&LoadTable<Palette>("Palette"), &palette);
    Relaunch();
    EXPECT_TRUE(LoadTable<Palette>("Palette").empty());
}

TEST_F(TableTest, AMistakeNamesItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"3\": \"#FF0000\",\n}", "content/data/Palette.json:3: "},
        {R"({"3":"reddish"})", "content/data/Palette.json: 3: "},
        {R"({"3rd":"#FF0000"})", "content/data/Palette.json: unknown name"},
    };
    for (const auto& [json, place] : cases) {
        folder.Write("data/Palette.json", json);
        EXPECT_THAT([] { LoadTable<Palette>("Palette"); },
                    testing::ThrowsMessage<ContentError>(testing::StartsWith(place)));
    }
}

}  // namespace
}  // namespace Engine
