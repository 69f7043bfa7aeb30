/*
 * Bakes a small drawing into an atlas and checks the sprites and looks that come out. The fixture
 * writes its drawings to a temporary folder, bakes them, points the options at the result and
 * relaunches, in that order, so that the engine loads this art. Drawings have y pointing down,
 * sprites have it pointing up, and much of the checking is about that turn.
 */
#include "engine/render/Atlas.h"

#include "bake/ArtBaker.h"
#include "engine/base/ContentError.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

// Red above blue, and taller than one band of a page.
constexpr const char* kFlag = R"(
    <svg xmlns="http://www.w3.org/2000/svg" viewBox="-10 -100 40 120">
      <g id="cloth" data-joint="4 -30"><path d="M0-90h20v45H0z" fill="#f00"/><path d="M0-45h20V0H0z" fill="#00f"/></g>
    </svg>)";

class AtlasTest : public EngineTest {
protected:
    AtlasTest() {
        art.Write("drawn/a/flag.svg", kFlag);
        art.Write("drawn/a/parts/flag.svg", kFlag);
        art.Write("drawn/a/looks.json", R"({"looks": {"Flag": {"drawings": ["flag"]}}})");
        options.artFolder = art.Path() + "/baked";
        Bake::ArtBaker::Update(art.Path() + "/drawn", options.artFolder);
        Relaunch();
    }

    TempFolder art;
};

// The pixel a fraction of the way from the sprite's lower left to its upper right.
std::uint32_t PixelAt(const Sprite& sprite, float fraction) {
    const Vec2 uv = Lerp(sprite.uv.min, sprite.uv.max, fraction);
    const int x = static_cast<int>(uv.x * static_cast<float>(sprite.texture->width));
    const int y = static_cast<int>(uv.y * static_cast<float>(sprite.texture->height));
    std::uint32_t pixel = 0;
    // Pixels arrive in patches, and the one that holds row y supplies the answer. Its rows are
    // measured in bytes, hence the division by 4 to step in pixels. The result stays 0 if no patch
    // has the row.
    sprite.texture->Send(true, [&](const Texture::Patch& patch) {
        if (y < patch.y || y >= patch.y + patch.height) return;
        pixel = static_cast<const std::uint32_t*>(
            patch.pixels)[(y - patch.y) * patch.bytesPerRow / 4 + x - patch.x];
    });
    return pixel;
}

TEST_F(AtlasTest, SpritesStandUprightOnTheirOrigin) {
    const Sprite& flag = Atlas::GetSprite("a/flag");
    EXPECT_EQ(flag.bounds, (Rect{{-10, -20}, {30, 100}}));
    // The cloth spans 0 to 20 across and 0 to 90 up, with a margin of 1 around it.
    EXPECT_EQ(flag.content, (Rect{{-1, -1}, {21, 91}}));
    // The lowest byte is red, so this is opaque blue, the lower half of the flag.
    EXPECT_EQ(PixelAt(flag, 0.1f), 0xFFFF0000);
    EXPECT_EQ(PixelAt(flag, 0.9f), 0xFF0000FF);
}

TEST_F(AtlasTest, LimbsHangFromTheirJoints) {
    const Look::Limb& cloth = Atlas::GetLook("a/Flag").limbs.at(0);
    EXPECT_EQ(cloth.name, "cloth");
    EXPECT_EQ(cloth.joint, (Vec2{4, 30}));
    // Measured from the joint: -1 - 4 is -5 and -1 - 30 is -31.
    EXPECT_EQ(cloth.sprite.content, (Rect{{-5, -31}, {17, 61}}));
}

TEST_F(AtlasTest, UnknownNamesAreContentErrors) {
    // The second name belongs to a drawing that does exist, but in a subfolder, where it gets no
    // sprite.
    for (const char* name : {"a/flog", "a/parts/flag", "b/flag", ""}) {
        EXPECT_EQ(Atlas::FindSprite(name), nullptr) << name;
        EXPECT_THROW(Atlas::GetSprite(name), ContentError) << name;
        EXPECT_THROW(Atlas::GetLook(name), ContentError) << name;
    }
}

}  // namespace
