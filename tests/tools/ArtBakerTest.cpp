/*
 * Bakes small SVG folders into atlas pages and reads the result back to check pixels, boxes, names
 * and errors. The fixture writes sources under art/ of a temporary folder; Update bakes that tree
 * to out/, and BakeFolder also expects no errors and loads the index of folder a. At then turns a
 * point of a drawing into the stored pixel, so tests speak in drawing coordinates and not in
 * places on a page. Sources must be put before the bake; a test can change them and update again
 * to see what is redone.
 */
#include "bake/ArtBaker.h"

#include <gtest/gtest.h>

#include <filesystem>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "bake/ContactSheet.h"
#include "engine/render/AtlasIndex.h"
#include "engine/render/AtlasPage.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Engine::AtlasIndex;
using Engine::AtlasPage;
using Names = std::vector<std::string>;
using Four = std::array<float, 4>;

// Pixels hold alpha in the top byte and red in the lowest, so opaque #F00 is 0xFF0000FF.
constexpr std::uint32_t kRed = 0xFF0000FF;
constexpr std::uint32_t kGreen = 0xFF00FF00;
constexpr std::uint32_t kBlue = 0xFFFF0000;
// The class takes the palette's main colour, which wins over the blue fill.
constexpr const char* kSquare = R"(<rect width="10" height="10" class="main" fill="#00f"/>)";

std::string Svg(const std::string& attributes, const std::string& shapes = kSquare) {
    return "<svg xmlns='http://www.w3.org/2000/svg' " + attributes + ">" + shapes + "</svg>";
}

Four Numbers(const AtlasIndex::Box& box) { return {box.x, box.y, box.width, box.height}; }

// Joins the bands that Load hands over into one page. Each must start at the height gathered so
// far, so a gap or a wrong order fails the test.
AtlasPage LoadPage(const std::string& path) {
    AtlasPage page;
    AtlasPage::Load(path, [&](int top, const AtlasPage& band) {
        EXPECT_EQ(top, page.height);
        page.width = band.width;
        page.height += band.height;
        page.pixels.insert(page.pixels.end(), band.pixels.begin(), band.pixels.end());
    });
    return page;
}

class ArtBakerTest : public testing::Test {
protected:
    ArtBakerTest() { Put("palettes.json", R"({"red": {"main": "#F00"}, "green": {"main": "#0F0"}})"); }

    void Put(const std::string& name, const std::string& text) { folder.Write("art/" + name, text); }

    Bake::ArtBaker::Report Update() { return Bake::ArtBaker::Update(root / "art", root / "out"); }

    AtlasIndex BakeFolder() {
        EXPECT_EQ(Update().errors, Names{});
        return AtlasIndex::Load(root / "out/a");
    }

    // The pixel of the page under a point of the drawing.
    std::uint32_t At(const AtlasIndex::Image& image, float x, float y) {
        const AtlasPage page = LoadPage(AtlasIndex::PagePath(root / "out/a", image.page));
        // Scales the offset from the content box to pixels. With content from -0.5, 11 wide and
        // stored 22 wide, x = 5 lies 5.5 * 22 / 11 = 11 columns into the image. A point a little
        // outside the content reads the pixels next to the image.
        const float column =
            image.pixels.x + (x - image.content.x) * image.pixels.width / image.content.width;
        const float row = image.pixels.y + (y - image.content.y) * image.pixels.height / image.content.height;
        return page.pixels.at(
            static_cast<std::size_t>(static_cast<int>(row) * page.width + static_cast<int>(column)));
    }

    TempFolder folder;
    // Must stay below folder, whose path it takes as it is built.
    const fs::path root = folder.Path();
};

TEST_F(ArtBakerTest, TrimsScalesAndPremultipliesButKeepsTheLogicalSize) {
    const std::string shape = "<rect width='10' height='6' fill='#f00' opacity='0.5'/>";
    Put("a/deep/dot.svg", Svg("viewBox='-20 -30 40 50' width='7' height='7' data-scale='2'", shape));
    Put("a/frame.svg", Svg("viewBox='-20 -30 40 50' data-slice='1 2 3 4'", shape));
    const AtlasIndex index = BakeFolder();

    const auto& dot = index.sprites.at("a/deep/dot");
    EXPECT_EQ(Numbers(dot.view), (Four{-20, -30, 40, 50}));
    // The 10 by 6 shape with one pixel around it: at scale 2 that is half a unit a side, so 11 by
    // 7. The view stays the whole viewBox.
    EXPECT_EQ(Numbers(dot.content), (Four{-0.5f, -0.5f, 11, 7}));
    EXPECT_EQ(dot.pixels.width, 22);
    // Half opacity gives alpha 0x80 and, premultiplied, red 0x80 as well.
    EXPECT_EQ(At(dot, 5, 3), 0x80000080);

    // A picture with a slice keeps its whole view as content, though its shape is the same as that
    // of dot.
    const auto& frame = index.sprites.at("a/frame");
    EXPECT_EQ(Numbers(frame.content), Numbers(frame.view));
    EXPECT_EQ(frame.slice, (Four{1, 2, 3, 4}));
}

TEST_F(ArtBakerTest, BakesEachPaletteExtrudesEdgesAndStoresTwinsOnce) {
    Put("a/tile.svg", Svg("viewBox='0 0 10 10' data-palettes='red green'"));
    // A stroke 10 wide along y = 5 covers the same square as the rect, so the twins share their
    // pixels but not their source.
    Put("a/twin.svg", Svg("viewBox='0 0 10 10' data-palettes='red'",
                          "<path d='M0 5H10' class='main-stroke' stroke-width='10'/>"));
    const AtlasIndex index = BakeFolder();

    EXPECT_FALSE(index.sprites.contains("a/tile"));
    // -1.5 and 11.5 lie outside the drawing, in the two pixels of edge colour repeated around it.
    for (const float at : {-1.5f, 5.0f, 11.5f}) {
        EXPECT_EQ(At(index.sprites.at("a/tile@red"), at, at), kRed);
        EXPECT_EQ(At(index.sprites.at("a/tile@green"), at, at), kGreen);
    }
    EXPECT_EQ(Numbers(index.sprites.at("a/twin@red").pixels), Numbers(index.sprites.at("a/tile@red").pixels));
    // Two squares of 10 + 2 + 2 pixels a side fill the page exactly; another copy for the twin
    // would make it larger.
    EXPECT_EQ(index.pages.at(0).width * index.pages.at(0).height, 2 * 14 * 14);
}

TEST_F(ArtBakerTest, SpillsOntoFurtherPages) {
    // 10 units at scale 110 make 1100 pixels a side, too much for the two colours to share a page.
    Put("a/big.svg", Svg("viewBox='0 0 10 10' data-scale='110' data-palettes='red green'"));
    const AtlasIndex index = BakeFolder();
    EXPECT_EQ(index.pages.size(), 2u);
    EXPECT_EQ(At(index.sprites.at("a/big@red"), 9, 9), kRed);
    EXPECT_EQ(At(index.sprites.at("a/big@green"), 9, 9), kGreen);
}

TEST_F(ArtBakerTest, CutsLooksIntoLimbs) {
    // The 4 by 4 mask square lies over a corner of the head, so a point such as (3, 3) tells which
    // of the two classes was drawn.
    Put("a/parts/body.svg", Svg("viewBox='0 0 20 20'", R"(
        <g id="torso" data-joint="5 -7"><rect width="20" height="20" class="main"/></g>
        <g id="head"><rect width="10" height="10" fill="#0f0" class="without-mask"/>
                     <rect width="4" height="4" fill="#00f" class="with-mask"/></g>)"));
    Put("a/parts/hat.svg",
        Svg("viewBox='0 -10 10 12'", "<g id='head'><rect y='-10' width='10' height='12' fill='#00f'/></g>"));
    // Of two palettes that set main, the later wins, and a look's own colors win over its palette.
    // Hatted doesn't show "mask", so it gets the without-mask shape; Masked gets the other.
    Put("a/looks.json", R"({"portrait": {"view": [0, -5, 20, 20]}, "looks": {
        "Hatted": {"drawings": ["body", "hat"], "palettes": ["green", "red"]},
        "Masked": {"drawings": ["body"], "palettes": ["red"], "colors": {"main": "#0F0"}, "show": ["mask"]}}})");
    const AtlasIndex index = BakeFolder();

    const auto& hatted = index.looks.at("a/Hatted");
    ASSERT_EQ(hatted.size(), 2u);
    EXPECT_EQ(hatted[0].name, "torso");
    EXPECT_EQ(std::pair(hatted[0].jointX, hatted[0].jointY), std::pair(5.0f, -7.0f));
    EXPECT_EQ(At(hatted[0].image, 1, 1), kRed);
    // The hat's head group joins the body's limb of that name and is drawn over it. It covers y
    // from -10 to 2, which leaves (3, 3) to the head.
    EXPECT_EQ(At(hatted[1].image, 5, -9), kBlue);
    EXPECT_EQ(At(hatted[1].image, 5, 1), kBlue);
    EXPECT_EQ(At(hatted[1].image, 3, 3), kGreen);

    const auto& masked = index.looks.at("a/Masked");
    EXPECT_EQ(At(masked.at(0).image, 1, 1), kGreen);
    // The 4 by 4 square with one pixel more at the right and bottom; on the other sides the view
    // ends at 0. The 10 by 10 shape no longer counts.
    EXPECT_EQ(Numbers(masked.at(1).image.content), (Four{0, 0, 5, 5}));

    EXPECT_EQ(index.sprites.size(), 2u) << "portraits, and no parts";
    // The portrait joins the limbs in one picture: hat over head over torso.
    const auto& portrait = index.sprites.at("a/Hatted");
    EXPECT_EQ(At(portrait, 5, 1), kBlue);
    EXPECT_EQ(At(portrait, 5, 5), kGreen);
    EXPECT_EQ(At(portrait, 15, 5), kRed);

#ifdef __SANITIZE_ADDRESS__
    // The captions load fontconfig, whose caches look like leaks.
    const __lsan::ScopedDisabler ignoreFontCaches;
#endif
    Bake::ContactSheet::Write(root / "art/a", root / "sheet.png", "");
    EXPECT_TRUE(fs::exists(root / "sheet.png"));
}

TEST_F(ArtBakerTest, RebakesOnlyWhatAChangeTouches) {
    Put("a/x.svg", Svg("viewBox='0 0 10 10' data-palettes='red'"));
    Put("b/x.svg", Svg("viewBox='0 0 10 10'"));
    EXPECT_EQ(Update().baked, (Names{"a", "b"}));
    EXPECT_EQ(Update().baked, Names{});

    Put("b/x.svg", Svg("viewBox='0 0 10 11'"));
    EXPECT_EQ(Update().baked, Names{"b"});
    // Dropping green touches neither folder, since a uses red alone and b no palette. The changed
    // red then rebakes just a.
    Put("palettes.json", R"({"red": {"main": "#F00"}})");
    EXPECT_EQ(Update().baked, Names{});
    Put("palettes.json", R"({"red": {"main": "#E00"}})");
    EXPECT_EQ(Update().baked, Names{"a"});

    // An update also clears away the output of a folder whose drawings are gone.
    fs::remove_all(root / "art/b");
    Update();
    EXPECT_FALSE(fs::exists(root / "out/b"));
}

TEST_F(ArtBakerTest, FaultsNameTheirFileUntilMended) {
    // Each row is a file to add and a part of the message it must cause. Scale 204.5 makes the
    // picture 2045 pixels wide, and borders of 6 + 6 don't fit in 10 units.
    const struct {
        std::string file, text, message;
    } faults[] = {
        {"a/x.svg", "<svg>\n<g></svg>", "a/x.svg:2:"},
        {"a/x.svg", Svg(""), "a/x.svg: viewBox"},
        {"a/x.svg", Svg("viewBox='0 0 10 10'", "<odd:g/>"), "a/x.svg: "},
        {"a/x.svg", Svg("viewBox='0 0 10 1' data-scale='204.5'"), "a/x.svg: too large"},
        {"a/x.svg", Svg("viewBox='0 0 10 10' data-slice='6 0 6 0'"), "a/x.svg: the borders"},
        {"a/x.svg", Svg("viewBox='0 0 10 10' data-palettes='pink'"), "a/x.svg: no palette \"pink\""},
        {"a/palettes.json", R"({"red": {}})", "palettes.json: another file"},
        {"a/palettes.json", R"({"pink": {"main": "F0F"}})", "a/palettes.json: \"F0F\""},
        {"a/looks.json", "{", "a/looks.json: "},
        {"a/looks.json", R"({"looks": {"Al": {"drawings": ["cape"]}}})", "looks.json: Al: no drawing"},
        {"a/looks.json", R"({"looks": {"Al": {"drawings": ["body"], "colours": {}}}})", "Al: unknown key"},
        {"a/looks.json", R"({"looks": {"Al": {"drawings": ["body", "hat"]}}})", "lacks the limb \"head\""},
        {"a/looks.json", R"({"looks": {"Al": {"drawings": ["loose"]}}})", "loose.svg: a look's drawing"},
    };
    // Parts for the looks in the table: body has no head for the hat to join, and loose has a
    // circle outside its group.
    Put("a/parts/body.svg", Svg("viewBox='0 0 10 10'", "<g id='torso'/>"));
    Put("a/parts/hat.svg", Svg("viewBox='0 0 10 10'", "<g id='head'/>"));
    Put("a/parts/loose.svg", Svg("viewBox='0 0 10 10'", "<g id='head'/><circle r='3'/>"));
    for (const auto& [file, text, message] : faults) {
        SCOPED_TRACE(text);
        Put(file, text);
        const Names errors = Update().errors;
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(message), std::string::npos) << errors[0];
        // Nothing has changed since, yet the fault is reported again, so a failed bake isn't taken
        // for one that is up to date.
        EXPECT_EQ(Update().errors, errors);
        // Removed before the next row, which expects a single error of its own.
        fs::remove(root / "art" / file);
    }
    EXPECT_EQ(Update().errors, Names{});
}

TEST_F(ArtBakerTest, PagesSurviveTheirFileAndCutFilesAreRefused) {
    // The run of 3s crosses from the first row into the second, and one value has its top bit set.
    const AtlasPage page{4, 3, {1, 2, 2, 3, 3, 3, 3, 0x80000004, 5, 5, 5, 6}};
    page.Save(root / "page");
    EXPECT_EQ(LoadPage(root / "page").pixels, page.pixels);
    // The condition tests size before lowering it, so the body sees the full size less one, down
    // to 0, and cuts the file a byte at a time.
    for (auto size = fs::file_size(root / "page"); size-- > 0;) {
        fs::resize_file(root / "page", size);
        EXPECT_THROW(LoadPage(root / "page"), std::runtime_error) << size;
    }

    Put("a/x.svg", Svg("viewBox='0 0 10 10'"));
    BakeFolder();
    fs::resize_file(AtlasIndex::IndexPath(root / "out/a"), 30);
    EXPECT_THROW(AtlasIndex::Load(root / "out/a"), std::runtime_error);
}

}  // namespace
