#include "engine/render/AtlasPage.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace Engine {
namespace {

// The file is 32-bit words: the magic, the width, the height, then spans. A span is a count followed by
// that many pixels or, with the run bit, by one pixel to repeat.
using Word = std::uint32_t;
constexpr Word kMagic = 0x3147505A;  // "ZPG1"
constexpr Word kRunBit = 0x80000000;
constexpr std::size_t kHeaderWords = 3;
constexpr std::ptrdiff_t kShortestRun = 3;

std::vector<Word> ReadWords(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) throw std::runtime_error(path + ": cannot be read");
    std::vector<Word> words(static_cast<std::size_t>(file.tellg()) / sizeof(Word));
    file.seekg(0);
    file.read(reinterpret_cast<char*>(words.data()),
              static_cast<std::streamsize>(words.size() * sizeof(Word)));
    return words;
}

}  // namespace

AtlasPage AtlasPage::Load(const std::string& path) {
    const auto require = [&](bool sound) {
        if (!sound) throw std::runtime_error(path + ": damaged atlas page");
    };
    const std::vector<Word> words = ReadWords(path);
    require(words.size() >= kHeaderWords && words[0] == kMagic && words[1] <= kMaxSize &&
            words[2] <= kMaxSize);

    AtlasPage page{static_cast<int>(words[1]), static_cast<int>(words[2]), {}};
    const std::size_t area = std::size_t{words[1]} * words[2];
    page.pixels.reserve(area);
    for (auto at = words.begin() + kHeaderWords; at != words.end();) {
        const bool isRun = *at & kRunBit;
        const Word count = *at++ & ~kRunBit;
        const std::ptrdiff_t stored = isRun ? 1 : count;
        require(stored <= words.end() - at && count <= area - page.pixels.size());
        if (isRun) {
            page.pixels.insert(page.pixels.end(), count, *at);
        } else {
            page.pixels.insert(page.pixels.end(), at, at + stored);
        }
        at += stored;
    }
    require(page.pixels.size() == area);
    return page;
}

void AtlasPage::Save(const std::string& path) const {
    std::vector<Word> words{kMagic, static_cast<Word>(width), static_cast<Word>(height)};
    for (auto at = pixels.begin(); at != pixels.end();) {
        auto runStart = at;
        auto runEnd = at;
        while (runEnd - runStart < kShortestRun && runEnd != pixels.end()) {
            runStart = runEnd;
            runEnd = std::find_if(runStart, pixels.end(), [&](Word pixel) { return pixel != *runStart; });
        }
        if (runStart != at) {
            words.push_back(static_cast<Word>(runStart - at));
            words.insert(words.end(), at, runStart);
        }
        words.push_back(kRunBit | static_cast<Word>(runEnd - runStart));
        words.push_back(*runStart);
        at = runEnd;
    }

    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(words.data()),
               static_cast<std::streamsize>(words.size() * sizeof(Word)));
    if (!file.flush()) throw std::runtime_error(path + ": cannot be written");
}

}  // namespace Engine
