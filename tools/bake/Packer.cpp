/*
 * Groups pictures with equal bitmaps, packs one bordered rectangle for each group with
 * stb_rect_pack, and copies the pixels onto pages. A rectangle's id is the index of its group,
 * which leads from a placed rectangle back to the bitmap to copy and the pictures to update. Pages
 * are filled one after another until no rectangle waits, so each picture with its border must fit
 * an empty page.
 */
#include "bake/Packer.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <map>
#include <tuple>

namespace Bake {
namespace {

using Engine::AtlasPage;
using Twins = std::vector<Picture*>;

// The map's keys are pointers but are ordered by what they point to, so the bitmaps must not
// change while it is in use. Groups come out in the order in which their first picture came in.
std::vector<Twins> GroupTwins(const std::vector<Picture*>& pictures) {
    const auto less = [](const AtlasPage* a, const AtlasPage* b) {
        // The size is part of the key: a 2 by 8 and a 4 by 4 bitmap can hold the same run of
        // pixels and still differ.
        return std::tie(a->width, a->height, a->pixels) < std::tie(b->width, b->height, b->pixels);
    };
    std::map<const AtlasPage*, std::size_t, decltype(less)> groupOf;
    std::vector<Twins> groups;
    for (Picture* picture : pictures) {
        const auto [found, isNew] = groupOf.emplace(&picture->bitmap, groups.size());
        if (isNew) groups.emplace_back();
        groups[found->second].push_back(picture);
    }
    return groups;
}

// Takes from `waiting` what fits one page.
std::vector<stbrp_rect> FillPage(std::vector<stbrp_rect>& waiting, int size) {
    // With one node for each pixel of width, the packer need not round widths up.
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(size));
    stbrp_context context;
    stbrp_init_target(&context, size, size, nodes.data(), size);
    stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()));
    std::vector<stbrp_rect> placed;
    std::ranges::copy_if(waiting, std::back_inserter(placed), &stbrp_rect::was_packed);
    // Those left over move up in `waiting`, so from here on only the id tells which group a
    // rectangle stands for.
    std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
    return placed;
}

void CopyWithBorder(const AtlasPage& bitmap, const stbrp_rect& place, AtlasPage& page) {
    for (int y = 0; y < place.h; ++y) {
        // The clamp repeats the first and last rows into the border. With a height of 3 and a
        // border of 2, the seven rows read bitmap rows 0, 0, 0, 1, 2, 2, 2.
        const auto from =
            bitmap.pixels.begin() +
            std::ptrdiff_t{std::clamp(y - Packer::kBorder, 0, bitmap.height - 1)} * bitmap.width;
        auto to = page.pixels.begin() + std::ptrdiff_t{place.y + y} * page.width + place.x;
        to = std::fill_n(to, Packer::kBorder, from[0]);
        to = std::copy_n(from, bitmap.width, to);
        std::fill_n(to, Packer::kBorder, from[bitmap.width - 1]);
    }
}

}  // namespace

std::vector<AtlasPage> Packer::Pack(const std::vector<Picture*>& pictures, int pageSize) {
    const std::vector<Twins> groups = GroupTwins(pictures);
    std::vector<stbrp_rect> waiting;
    for (const Twins& twins : groups) {
        const AtlasPage& bitmap = twins.front()->bitmap;
        waiting.push_back({static_cast<int>(waiting.size()), bitmap.width + 2 * kBorder,
                           bitmap.height + 2 * kBorder, 0, 0, 0});
    }

    std::vector<AtlasPage> pages;
    while (!waiting.empty()) {
        const std::vector<stbrp_rect> placed = FillPage(waiting, pageSize);
        AtlasPage page;
        for (const stbrp_rect& place : placed) {
            page.width = std::max(page.width, place.x + place.w);
            page.height = std::max(page.height, place.y + place.h);
        }
        // The width must be final before any copying, because it is the step from one row to the
        // next.
        page.pixels.resize(static_cast<std::size_t>(page.width) * static_cast<std::size_t>(page.height));
        for (const stbrp_rect& place : placed) {
            const Twins& twins = groups[static_cast<std::size_t>(place.id)];
            const AtlasPage& bitmap = twins.front()->bitmap;
            CopyWithBorder(bitmap, place, page);
            for (Picture* picture : twins) {
                // The page is not in `pages` yet, so the present size is the index it will get.
                picture->image.page = static_cast<int>(pages.size());
                picture->image.pixels = {static_cast<float>(place.x + kBorder),
                                         static_cast<float>(place.y + kBorder),
                                         static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
            }
        }
        pages.push_back(std::move(page));
    }
    return pages;
}

}  // namespace Bake
