/*
 * Saves and loads the index of a baked folder as text, one item to a line, with the word "end" as
 * the last. Both directions pass an image's numbers through VisitNumbers, which keeps their order
 * the same. Page lines must come before the images, since each page number is checked against the
 * pages read so far.
 */
#include "engine/render/AtlasIndex.h"

#include <fstream>
#include <iomanip>
#include <limits>
#include <stdexcept>

namespace Engine {
namespace {

// ImageType is const when writing and mutable when reading. The visit order is the file format:
// the page, twelve box numbers, then four borders.
template <class ImageType, class Visit>
void VisitNumbers(ImageType& image, Visit visit) {
    visit(image.page);
    for (auto* box : {&image.pixels, &image.view, &image.content}) {
        for (auto* number : {&box->x, &box->y, &box->width, &box->height}) visit(*number);
    }
    for (auto& border : image.slice) visit(border);
}

void WriteImage(std::ostream& out, const AtlasIndex::Image& image) {
    VisitNumbers(image, [&](auto number) { out << ' ' << number; });
    out << '\n';
}

void ReadImage(std::istream& in, AtlasIndex::Image& image, std::size_t pageCount) {
    VisitNumbers(image, [&](auto& number) { in >> number; });
    // A negative number becomes a huge one in the cast, so one test covers both ends. The fail bit
    // then ends the loop in Load.
    if (static_cast<std::size_t>(image.page) >= pageCount) in.setstate(std::ios::failbit);
}

}  // namespace

std::string AtlasIndex::IndexPath(const std::string& folder) { return folder + "/index"; }

std::string AtlasIndex::PagePath(const std::string& folder, int page) {
    return folder + "/" + std::to_string(page) + ".page";
}

AtlasIndex AtlasIndex::Load(const std::string& folder) {
    std::ifstream in(IndexPath(folder));
    AtlasIndex index;
    // Only "end" returns. A missing file, a number that can't be read or a file cut short makes
    // the next extraction fail, which leads to the throw below.
    for (std::string kind, name; in >> kind;) {
        if (kind == "end") return index;
        if (kind == "page") {
            PageSize& page = index.pages.emplace_back();
            in >> page.width >> page.height;
        } else if (kind == "sprite" && in >> std::quoted(name)) {
            ReadImage(in, index.sprites[name], index.pages.size());
        } else if (kind == "limb" && in >> std::quoted(name)) {
            // Limbs of one look are appended as their lines come, which preserves the order from
            // back to front.
            Limb& limb = index.looks[name].emplace_back();
            in >> std::quoted(limb.name) >> limb.jointX >> limb.jointY;
            ReadImage(in, limb.image, index.pages.size());
        } else {
            break;
        }
    }
    throw std::runtime_error(IndexPath(folder) + ": missing or damaged atlas index");
}

void AtlasIndex::Save(const std::string& folder) const {
    std::ofstream out(IndexPath(folder));
    // With this many digits, each float reads back as exactly the same value.
    out << std::setprecision(std::numeric_limits<float>::max_digits10);
    for (const PageSize& page : pages) out << "page " << page.width << ' ' << page.height << '\n';
    for (const auto& [name, image] : sprites) {
        out << "sprite " << std::quoted(name);
        WriteImage(out, image);
    }
    for (const auto& [name, limbs] : looks) {
        for (const Limb& limb : limbs) {
            out << "limb " << std::quoted(name) << ' ' << std::quoted(limb.name) << ' ' << limb.jointX << ' '
                << limb.jointY;
            WriteImage(out, limb.image);
        }
    }
    // Flushing first brings out errors that buffering would hide until the stream closes.
    if (!(out << "end\n").flush()) throw std::runtime_error(IndexPath(folder) + ": cannot be written");
}

}  // namespace Engine
