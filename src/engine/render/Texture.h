#pragma once

#include <functional>

namespace Engine {

// A picture that triangles are drawn from. It hands its pixels to the renderer when they are needed, and
// need not keep them.
class Texture {
public:
    // A block of pixels: rows from the top, bytes in the order R, G, B, A, premultiplied.
    struct Patch {
        int x, y, width, height;
        const void* pixels;
        int bytesPerRow;
    };
    using Receiver = std::function<void(const Patch&)>;

    Texture(int width, int height) : width(width), height(height) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    // Called in each frame that uses the texture: sends everything if `whole`, else what has changed.
    virtual void Send(bool whole, const Receiver& receive) = 0;

    const int width;
    const int height;
};

}  // namespace Engine
