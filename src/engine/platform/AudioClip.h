#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// A sound in content/audio: the clip "effects/Click" is the file effects/Click.ogg. The file is not read
// until the clip is played.
class AudioClip {
public:
    // Lasts for the launch. Throws a ContentError when there is no such file.
    static const AudioClip& Get(std::string_view name);

    // Relative to the content folder.
    const std::string& Path() const { return path; }
    // In seconds, from the file's headers. Throws a ContentError when it is not Ogg Vorbis.
    double Length() const;

private:
    explicit AudioClip(std::string path) : path(std::move(path)) {}

    std::string path;
    mutable std::optional<double> length;
};

void ParseValue(std::string_view name, const AudioClip*& value);

}  // namespace Engine
