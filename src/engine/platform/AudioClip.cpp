#include "engine/platform/AudioClip.h"

#include <fmt/core.h>

#include <cstdint>
#include <map>

#include "engine/base/ContentError.h"
#include "engine/base/Service.h"
#include "engine/platform/Content.h"

namespace Engine {
namespace {

// The first packet of a Vorbis stream holds the sample rate, and each Ogg page the count of samples so far.
constexpr std::string_view kStreamMark = "\x01vorbis";
constexpr size_t kRateOffset = 12;
constexpr std::string_view kLastPageMark{"OggS\0\x04", 6};
constexpr size_t kSampleCountOffset = 6;
constexpr size_t kNumberSize = 4;

struct Clips {
    std::map<std::string, AudioClip, std::less<>> byName;
};

// The little-endian number at an offset from a mark; 0 when the mark or the number is missing.
std::uint32_t NumberAfter(std::string_view bytes, size_t mark, size_t offset) {
    if (mark == std::string_view::npos || mark + offset + kNumberSize > bytes.size()) return 0;
    std::uint32_t number = 0;
    for (size_t i = kNumberSize; i-- > 0;) {
        number = number << 8 | static_cast<unsigned char>(bytes[mark + offset + i]);
    }
    return number;
}

}  // namespace

const AudioClip& AudioClip::Get(std::string_view name) {
    auto& clips = Service<Clips>().byName;
    if (const auto known = clips.find(name); known != clips.end()) return known->second;
    std::string path = fmt::format("audio/{}.ogg", name);
    if (!Content::Exists(path)) throw ContentError(fmt::format("no sound \"{}\"", name));
    return clips.emplace(name, AudioClip(std::move(path))).first->second;
}

double AudioClip::Length() const {
    if (!length) {
        const std::string bytes = Content::Read(path);
        const double rate = NumberAfter(bytes, bytes.find(kStreamMark), kRateOffset);
        const double samples = NumberAfter(bytes, bytes.rfind(kLastPageMark), kSampleCountOffset);
        if (rate == 0 || samples == 0) {
            throw ContentError(fmt::format("content/{}: not a whole Ogg Vorbis file", path));
        }
        length = samples / rate;
    }
    return *length;
}

void ParseValue(std::string_view name, const AudioClip*& value) { value = &AudioClip::Get(name); }

}  // namespace Engine
