/*
 * Shows small scenes and checks which texts are reported as touching other ink or as standing too
 * near the window's edge. Each case builds its XML from shared pieces with Fill, launches it with
 * Show and compares node names with the expected list. Many cases expect an empty list: they hold
 * arrangements that look alike by their boxes but are fine to the eye, such as a background, a
 * shade, a dialog or a masked text.
 */
#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "engine/widgets/TextCollisions.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class TextCollisionsTest : public EngineTest {
protected:
    // A fresh launch showing `scene` on a canvas over the whole window, after its first frames.
    void Show(const std::string& scene) {
        Relaunch();
        Make(R"(<Node name="T" anchor="stretch"><Canvas/>)" + scene + "</Node>");
        // The finders work on what is shown, so the frames must have run before they are asked.
        Frames();
    }
};

// The texts "A" and "B" in two boxes of 300x100 that touch at x = 0.
constexpr auto kLeft = R"(<Node name="A" pos="-150 0" size="300 100"><Label text="Gold" align="$a"/></Node>)";
// The mirror of the left box: it spans x from 0 to 300, so "Left" here and "Right" there bring the
// words together.
constexpr auto kRight = R"(<Node name="B" pos="150 0" size="300 100"><Label text="Gems" align="$b"/></Node>)";
// A square over the end of "Gold" when it stands at the right of its box.
constexpr auto kIcon =
    R"(<Node name="Icon" pos="-30 0" size="60"><Image sprite="ui/white" color="$color"/></Node>)";

std::string Fill(std::string xml, const std::string& name, const std::string& value) {
    // Searches from the start after each replacement, so a value that contained its own name would
    // never let the loop end.
    for (size_t at; (at = xml.find(name)) != std::string::npos;) xml.replace(at, name.size(), value);
    return xml;
}

TEST_F(TextCollisionsTest, FindsInkThatMeetsOnlyWhereItIsSeen) {
    // "Gold" now ends at x = 0, and the icon covers -60 to 0, right over its last letters.
    const std::string left = Fill(kLeft, "$a", "Right"), icon = Fill(kIcon, "$color", "#FFFFFF");
    // What counts is visible ink. An icon moved to -300 overlaps A's box but not the letters at
    // its right, so it isn't reported. The shade's alpha of 40 in hex is about a quarter, which
    // leaves the text readable, and the dimmer and the dialog are meant to lie over what is behind
    // them.
    const struct {
        const char* what;
        std::string scene;
        std::vector<std::string> found;
    } cases[] = {
        {"neighbours whose boxes touch", Fill(kLeft, "$a", "Left") + Fill(kRight, "$b", "Right"), {}},
        {"neighbours that read as one", left + Fill(kRight, "$b", "Left"), {"A B"}},
        {"texts on each other",
         left + R"(<Node name="B" size="300 100"><Label text="Gems"/></Node>)",
         {"A B"}},
        {"a picture on the letters", left + icon, {"A Icon"}},
        {"a picture near the letters", left + Fill(Fill(kIcon, "-30 0", "-300 0"), "$color", "#FFFFFF"), {}},
        {"the text's ground",
         R"(<Node name="Bg" size="600 100"><Image sprite="ui/white"/></Node>)" + left,
         {}},
        {"a shade", left + Fill(kIcon, "$color", "#00000040"), {}},
        {"a dialog in front",
         left + R"(<Node name="Dialog" size="800"><Canvas order="1"/><Image sprite="ui/white"/>
                                          <Node name="C" size="300 100"><Label text="Gems"/></Node></Node>)",
         {}},
        {"the lines of a tilted stamp",
         R"(<Node rotation="25"><Node name="A" pos="0 30" size="300 50"><Label text="Gold"/></Node>
                                             <Node name="B" pos="0 -30" size="300 50"><Label text="Gems"/></Node></Node>)",
         {}},
        {"a dimmer over the screen",
         left +
             R"(<Node name="Dim" anchor="stretch"><Image sprite="ui/white" mode="Stretch" color="#000000B0"/>
                                                 <Node name="C" size="300 100"><Label text="Gems"/></Node></Node>)",
         {}},
        {"a text that its mask cuts", R"(<Node size="100"><Mask/>)" + left + icon + "</Node>", {}},
        {"a list under its frame",
         R"(<Node size="600 100"><ScrollView/><Node name="Viewport" anchor="stretch"><Mask/>
              <Node name="Content" anchor="stretch">)" +
             left + "</Node></Node></Node>" + icon,
         {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        Show(each.scene);
        std::vector<std::string> found;
        // Each entry is the text first and then what it meets, so a pair of texts must be found
        // once, as "A B", and not again as "B A".
        for (const TextCollision& collision : FindTextCollisions())
            found.push_back(collision.text->name + " " + collision.other->name);
        EXPECT_EQ(found, each.found);
    }
}

TEST_F(TextCollisionsTest, FindsTextsNearTheWindowsEdge) {
    // "Gold" at 40 points, set to the side of a box that begins `$gap` from the window's left edge.
    constexpr auto kText =
        R"(<Node name="A" anchor="left" pivot="left" pos="$gap 0" size="400 100"><Label text="Gold" align="Left"/></Node>)";
    // A fifth of 40 points is 8, so a gap of 12 lies outside that distance and one of 4 within it.
    const std::string far = Fill(kText, "$gap", "12"), near = Fill(kText, "$gap", "4");
    // Holds the near text in a masked viewport and leaves $axes open, so two cases differ only in
    // the way the list scrolls.
    const std::string list =
        R"(<Node anchor="stretch"><ScrollView $axes/><Node name="Viewport" anchor="stretch"><Mask/>
                                  <Node name="Content" anchor="stretch">)" +
        near + "</Node></Node></Node>";
    // A text cut by its mask or hidden under a dialog isn't reported. Nor is one in a list that
    // scrolls sideways, since there the text can be moved away from the edge; in a list that
    // scrolls along the edge it can't.
    const struct {
        const char* what;
        std::string scene;
        std::vector<std::string> found;
    } cases[] = {
        {"a fifth of an em away", far, {}},
        {"closer", near, {"A"}},
        {"beyond the edge", Fill(kText, "$gap", "-30"), {"A"}},
        {"against the edge on its right",
         R"(<Node name="A" anchor="right" pivot="right" size="400 100"><Label text="Gold" align="Right"/></Node>)",
         {"A"}},
        {"under a dialog in front",
         near +
             R"(<Node name="Dialog" anchor="stretch"><Canvas order="1"/><Image sprite="ui/white"/></Node>)",
         {}},
        {"cut by its mask",
         R"(<Node anchor="left" pivot="left" size="20 100"><Mask/>)" + near + "</Node>",
         {}},
        {"in a list that scrolls to the edge",
         Fill(list, "$axes", R"(horizontal="true" vertical="false")"),
         {}},
        {"in a list that scrolls along the edge", Fill(list, "$axes", ""), {"A"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        // Relaunches for each case, so no node of the scene before can appear among the names.
        Show(each.scene);
        std::vector<std::string> found;
        for (const Node* text : FindTextsAtEdge()) found.push_back(text->name);
        EXPECT_EQ(found, each.found);
    }
}

}  // namespace
}  // namespace Engine
