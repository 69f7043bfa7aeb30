#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace Engine {

// Draws the scene through the graphics card. It keeps the textures of one launch.
class Renderer {
public:
    explicit Renderer(SDL_Window& window);
    ~Renderer();

    void Draw(const DrawList& list);
    void Present();
    // Draws at the size of `Screen::WindowSize` into a PNG file.
    void Photograph(const DrawList& list, const std::string& path);
    // For when the App that they belong to has ended, or the card has lost them.
    void ForgetTextures() { textures.clear(); }
    // For measuring the renderer against SDL alone: its SDL renderer, and a texture on the card, which is
    // sent there first if it is new.
    SDL_Renderer& Handle() { return *renderer; }
    SDL_Texture* Find(Texture& texture) { return Upload(texture); }

private:
    struct Release {
        void operator()(SDL_Renderer* renderer) const;
        void operator()(SDL_Texture* texture) const;
    };
    using OwnedTexture = std::unique_ptr<SDL_Texture, Release>;

    OwnedTexture MakeTexture(int access, int width, int height);
    SDL_Texture* Upload(Texture& texture);
    void MakeMipmaps(SDL_Texture& texture);

    std::unique_ptr<SDL_Renderer, Release> renderer;
    bool isOpenGl = false;
    std::unordered_map<Texture*, OwnedTexture> textures;
    std::vector<Vec2> pixelPositions;
};

}  // namespace Engine
