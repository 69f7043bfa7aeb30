/*
 * Answers sprites and looks by name, reading a baked folder's index when a name in that folder is
 * first asked for. Find opens the folder, then searches the map of the wanted kind. Pages become
 * textures that know their size and path at once, but read their pixels only when Send is called.
 * Callers keep pointers to sprites, looks and pages, so these live in maps and lists, which don't
 * move their elements as they grow.
 */
#include "engine/render/Atlas.h"

#include <fmt/core.h>

#include <filesystem>
#include <list>

#include "engine/App.h"
#include "engine/base/ContentError.h"
#include "engine/base/Service.h"
#include "engine/render/AtlasIndex.h"
#include "engine/render/AtlasPage.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

class PageTexture final : public Texture {
public:
    PageTexture(AtlasIndex::PageSize size, std::string path)
        : Texture(size.width, size.height), path(std::move(path)) {}

    // Nothing is kept in memory: each request for the whole texture decodes the file again. The
    // receiver must use the pixels during its call, because Load reuses the band's buffer for the
    // next rows.
    void Send(bool whole, const Receiver& receive) override {
        if (!whole) return;
        AtlasPage::Load(path, [&](int top, const AtlasPage& band) {
            receive({0, top, band.width, band.height, band.pixels.data(), band.width * 4});
        });
    }

private:
    std::string path;
};

// Turns a box with y down into a rectangle with y up, relative to the origin. The bottom edge
// becomes min.y: a box at y 10 with height 30 spans -40 to -10 before the origin is taken off.
Rect FlipUp(const AtlasIndex::Box& box, Vec2 origin) {
    return {Vec2{box.x, -box.y - box.height} - origin, Vec2{box.x + box.width, -box.y} - origin};
}

// Reads the index of a top folder when one of its names is first asked for.
struct Library {
    void OpenFolderOf(std::string_view name) {
        // A name without a slash counts as a folder name as a whole.
        const std::string folder(name.substr(0, name.find('/')));
        // The entry is made even if the folder turns out to have no index, so the disk is asked
        // only once.
        const auto [entry, isNew] = folders.try_emplace(folder);
        if (!isNew) return;
        const std::string path = App::Current().Options().artFolder + "/" + folder;
        if (!std::filesystem::exists(AtlasIndex::IndexPath(path))) return;

        const AtlasIndex index = AtlasIndex::Load(path);
        std::list<PageTexture>& pages = entry->second;
        for (int page = 0; page < std::ssize(index.pages); ++page) {
            // Images refer to pages by number, so the list must keep the order of the index.
            pages.emplace_back(index.pages[page], AtlasIndex::PagePath(path, page));
        }
        for (const auto& [spriteName, image] : index.sprites)
            sprites[spriteName] = Place(spriteName, image, {}, pages);
        for (const auto& [lookName, limbs] : index.looks) {
            for (const AtlasIndex::Limb& limb : limbs) {
                // Place subtracts this from rectangles that are already flipped, so the joint has
                // to be flipped too.
                const Vec2 joint{limb.jointX, -limb.jointY};
                looks[lookName].limbs.push_back(
                    {limb.name, joint, Place(lookName, limb.image, joint, pages)});
            }
        }
    }

    static Sprite Place(const std::string& name, const AtlasIndex::Image& image, Vec2 origin,
                        std::list<PageTexture>& pages) {
        // AtlasIndex::Load has refused page numbers out of range, so this step stays within the
        // list.
        Texture& page = *std::next(pages.begin(), image.page);
        const Vec2 size{static_cast<float>(page.width), static_cast<float>(page.height)};
        const AtlasIndex::Box& pixels = image.pixels;
        // The box's bottom edge goes with content.min. On a page 2048 high, a box at y 512 with
        // height 512 gets v 0.5 at the min and 0.25 at the max.
        return {
            name,
            &page,
            FlipUp(image.view, origin),
            FlipUp(image.content, origin),
            {Vec2{pixels.x, pixels.y + pixels.height} / size, Vec2{pixels.x + pixels.width, pixels.y} / size},
            {image.slice[0], image.slice[1], image.slice[2], image.slice[3]}};
    }

    std::map<std::string, std::list<PageTexture>> folders;
    std::map<std::string, Sprite, std::less<>> sprites;
    std::map<std::string, Look, std::less<>> looks;
};

template <class T>
const T* Find(std::map<std::string, T, std::less<>> Library::*kind, std::string_view name) {
    Library& library = Service<Library>();
    library.OpenFolderOf(name);
    const auto entry = (library.*kind).find(name);
    return entry == (library.*kind).end() ? nullptr : &entry->second;
}

}  // namespace

const Sprite* Atlas::FindSprite(std::string_view name) { return Find(&Library::sprites, name); }

const Sprite& Atlas::GetSprite(std::string_view name) {
    const Sprite* sprite = FindSprite(name);
    if (!sprite) throw ContentError(fmt::format("no sprite \"{}\"", name));
    return *sprite;
}

const Look& Atlas::GetLook(std::string_view name) {
    const Look* look = Find(&Library::looks, name);
    if (!look) throw ContentError(fmt::format("no look \"{}\"", name));
    return *look;
}

void ParseValue(std::string_view name, const Sprite*& value) { value = &Atlas::GetSprite(name); }
void ParseValue(std::string_view name, const Look*& value) { value = &Atlas::GetLook(name); }

}  // namespace Engine
