/*
 * Compares each top folder of the art with the stamp in its baked counterpart and bakes it again
 * where they differ. Update lists the folders, clears away output whose source is gone, then takes
 * folder after folder through IsCurrent, Bake and Write. The stamp ties the runs together: Write
 * puts down the hash and palette names that IsCurrent reads next time, and RemoveOrphans knows
 * baked folders by it.
 */
#include "bake/ArtBaker.h"

#include <filesystem>
#include <fstream>
#include <iomanip>

#include "bake/ArtError.h"
#include "bake/FolderBaker.h"

namespace Bake {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStampFile = "stamp";

std::size_t Hash(const std::vector<SourceFile>& sources, const Palettes& palettes,
                 const std::set<std::string>& usedPalettes) {
    std::string all;
    // The zero after each part keeps neighbours apart; without it "ab" with "c" would hash like
    // "a" with "bc".
    const auto add = [&](const std::string& name, const std::string& value) {
        all += name + '\0' + value + '\0';
    };
    for (const SourceFile& file : sources) add(file.name, file.text);
    for (const std::string& palette : usedPalettes) {
        const Colors* colors = palettes.Find(palette);
        // A palette named in an old stamp but deleted since adds nothing, so the hash comes out
        // different and the folder is baked again.
        if (!colors) continue;
        add(palette, "");
        for (const auto& [name, color] : *colors) add(name, color);
    }
    return std::hash<std::string>{}(all);
}

bool IsCurrent(const fs::path& out, const std::vector<SourceFile>& sources, const Palettes& palettes) {
    std::ifstream stamp(out / kStampFile);
    std::size_t hash = 0;
    if (!(stamp >> hash)) return false;
    std::set<std::string> usedPalettes;
    // The palettes of the last bake are enough, since a drawing or look that now asks for another
    // one has changed its own text.
    for (std::string name; stamp >> std::quoted(name);) usedPalettes.insert(name);
    return hash == Hash(sources, palettes, usedPalettes);
}

void Write(const fs::path& out, const BakedFolder& baked, std::size_t hash) {
    // The stamp goes first and comes back last, so a bake that is cut short is done again.
    fs::create_directories(out);
    fs::remove(out / kStampFile);
    // The loop leaves the count of new pages here, and removal goes on from it: when five pages
    // become three, 3 and 4 are deleted and the missing 5 ends it.
    int number = 0;
    for (const Engine::AtlasPage& page : baked.pages) page.Save(Engine::AtlasIndex::PagePath(out, number++));
    while (fs::remove(Engine::AtlasIndex::PagePath(out, number))) ++number;
    baked.index.Save(out);

    std::ofstream stamp(out / kStampFile);
    stamp << hash << '\n';
    for (const std::string& name : baked.usedPalettes) stamp << std::quoted(name) << '\n';
}

void RemoveOrphans(const fs::path& outDir, const std::set<std::string>& folders) {
    for (const auto& entry : fs::directory_iterator(outDir)) {
        const bool isOurs = fs::exists(entry.path() / kStampFile);
        if (isOurs && !folders.contains(entry.path().filename())) fs::remove_all(entry.path());
    }
}

}  // namespace

ArtBaker::Report ArtBaker::Update(const std::string& artDir, const std::string& outDir) {
    Report report;
    try {
        const Palettes palettes(artDir);
        std::set<std::string> folders;
        for (const auto& entry : fs::directory_iterator(artDir)) {
            if (entry.is_directory()) folders.insert(entry.path().filename());
            if (entry.path().extension() == ".svg")
                throw ArtError(entry.path(), "a drawing belongs in a folder");
        }
        fs::create_directories(outDir);
        RemoveOrphans(outDir, folders);

        for (const std::string& folder : folders) {
            // An ArtError skips Write, so the old output and its outdated stamp stay and the
            // folder is tried again next time. Other runtime errors, such as a filesystem_error,
            // reach the outer catch and end the loop.
            try {
                const std::vector<SourceFile> sources = FolderBaker::ReadSources(artDir, folder);
                const fs::path out = fs::path(outDir) / folder;
                if (IsCurrent(out, sources, palettes)) continue;
                const BakedFolder baked = FolderBaker::Bake(sources, palettes);
                Write(out, baked, Hash(sources, palettes, baked.usedPalettes));
                report.baked.push_back(folder);
            } catch (const ArtError& error) {
                report.errors.emplace_back(error.what());
            }
        }
    } catch (const std::runtime_error& error) {
        report.errors.emplace_back(error.what());
    }
    return report;
}

}  // namespace Bake
