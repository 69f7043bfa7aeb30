/*
 * Stores an atlas page as run-length coded bands of 64 rows. Save encodes each band by itself, so
 * no run crosses into the next and Load can decode them one at a time into a single reused buffer.
 * Load checks the header and every length before relying on them, and throws at the first
 * mismatch. Words go to the file as they lie in memory, so its byte order is that of the machine.
 */
#include "engine/render/AtlasPage.h"

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <span>
#include <stdexcept>

namespace Engine {
namespace {

// The file is 32-bit words: the magic, the width, the height, then each band as its length and its spans.
// A span is a count followed by that many pixels or, with the run bit, by one pixel to repeat.
using Word = std::uint32_t;
constexpr Word kMagic = 0x3147505A;  // "ZPG1"
constexpr Word kRunBit = 0x80000000;
constexpr int kBandRows = 64;
// Two equal pixels take two words either way, and a run there would also split the plain span
// around it, at the cost of another count.
constexpr std::ptrdiff_t kShortestRun = 3;

// Each round looks for the next long run, writes the pixels before it as a plain span, then the
// run. A B B C C C C becomes 3, A, B, B, run 4, C: six words for seven pixels.
std::vector<Word> Encode(std::span<const Word> pixels) {
    std::vector<Word> words;
    for (auto at = pixels.begin(); at != pixels.end();) {
        auto runStart = at;
        auto runEnd = at;
        // The search also stops at the end of the pixels. The last stretch then goes out as a run
        // however short it is, even a single pixel.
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
    return words;
}

// False unless the spans fill `pixels` exactly.
bool Decode(std::span<const Word> words, std::span<Word> pixels) {
    auto to = pixels.begin();
    for (auto at = words.begin(); at != words.end();) {
        const bool isRun = *at & kRunBit;
        const std::ptrdiff_t count = *at++ & ~kRunBit;
        const std::ptrdiff_t stored = isRun ? 1 : count;
        // Tested before anything is copied, so a bad count can neither read past the words nor
        // write past the pixels.
        if (stored > words.end() - at || count > pixels.end() - to) return false;
        to = isRun ? std::fill_n(to, count, Word{*at}) : std::copy_n(at, count, to);
        at += stored;
    }
    return to == pixels.end();
}

}  // namespace

void AtlasPage::Load(const std::string& path, const BandReceiver& receive) {
    std::ifstream file(path, std::ios::binary);
    const auto require = [&](bool isSound) {
        if (!isSound) throw std::runtime_error(path + ": missing or damaged atlas page");
    };
    std::vector<Word> words;
    const auto read = [&](std::size_t count) {
        words.resize(count);
        require(file.read(reinterpret_cast<char*>(words.data()), std::ssize(std::as_bytes(std::span(words))))
                    .good());
    };

    read(3);
    require(words[0] == kMagic && words[1] <= kMaxSize && words[2] <= kMaxSize);
    // The width and the height are taken out now because the next read overwrites the words.
    AtlasPage band{static_cast<int>(words[1]), 0, {}};
    const int rows = static_cast<int>(words[2]);
    for (int top = 0; top < rows; top += kBandRows) {
        // The last band may be shorter: 100 rows make bands of 64 and 36.
        band.height = std::min(kBandRows, rows - top);
        band.pixels.resize(static_cast<std::size_t>(band.width) * static_cast<std::size_t>(band.height));
        read(1);
        // Encode never needs more than two words a pixel, so a larger length means damage and is
        // refused before memory is set aside for it.
        require(words[0] <= 2 * band.pixels.size());
        read(words[0]);
        require(Decode(words, band.pixels));
        receive(top, band);
    }
}

void AtlasPage::Save(const std::string& path) const {
    std::ofstream file(path, std::ios::binary);
    const auto write = [&](const std::vector<Word>& words) {
        file.write(reinterpret_cast<const char*>(words.data()), std::ssize(std::as_bytes(std::span(words))));
    };
    write({kMagic, static_cast<Word>(width), static_cast<Word>(height)});
    for (int top = 0; top < height; top += kBandRows) {
        const int bottom = std::min(top + kBandRows, height);
        const std::vector<Word> words = Encode(
            {pixels.begin() + std::ptrdiff_t{top} * width, pixels.begin() + std::ptrdiff_t{bottom} * width});
        write({static_cast<Word>(words.size())});
        write(words);
    }
    if (!file.flush()) throw std::runtime_error(path + ": cannot be written");
}

}  // namespace Engine
