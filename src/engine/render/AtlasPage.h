#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

// The pixels of one atlas page and their file: rows from the top, bytes in the order R, G, B, A, with
// premultiplied alpha. Flat-coloured art suits run lengths, which decode several times faster than PNG.
struct AtlasPage {
    // The side of a page as a rule, and of one that holds a folder of characters: a crowd of them then draws
    // from one texture, where each switch of texture would break the frame's batch.
    static constexpr int kSize = 2048;
    static constexpr int kMaxSize = 2 * kSize;

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    // A page is loaded a band of rows at a time, from the top: touching fresh memory for the whole of it
    // would take longer than the decoding.
    using BandReceiver = std::function<void(int top, const AtlasPage& band)>;

    // Both throw std::runtime_error, naming the file.
    static void Load(const std::string& path, const BandReceiver& receive);
    void Save(const std::string& path) const;
};

}  // namespace Engine
