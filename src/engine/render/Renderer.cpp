/*
 * Draws a DrawList through SDL, to the window or into a picture. Draw converts vertices to pixels,
 * paints the background and submits the batches; Upload brings each batch's texture up to date on
 * the card just before its use. Present is separate, so drawing shows in the window only once it
 * is called. Textures stay cached by the address of their Texture until ForgetTextures empties the
 * cache.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>

#include <stdexcept>

#include "engine/base/Service.h"
#include "engine/platform/Screen.h"
#include "engine/render/CameraRig.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

constexpr Color kBarColor = Color::Hex(0x17122E);
// A quarter of the size; any smaller and neighbours on an atlas page would bleed into each other.
constexpr int kSmallestMipmap = 2;
constexpr float kSharpeningBias = -0.6f;

// Must be called straight after the failed SDL call, since a later one could replace the error
// text.
[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

void SetColor(SDL_Renderer* renderer, Color color) {
    const auto byte = [](float value) { return static_cast<Uint8>(RoundToInt(value * 255)); };
    SDL_SetRenderDrawColor(renderer, byte(color.r), byte(color.g), byte(color.b), 255);
}

template <class Function>
Function* Gl(const char* name) {
    // The result can be null, so callers must check it before use.
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

}  // namespace

void Renderer::Release::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void Renderer::Release::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

Renderer::Renderer(SDL_Window& window) : renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED)) {
    if (!renderer) Fail("can't draw in the window");
    SDL_RendererInfo info;
    // Mipmaps are made with direct OpenGL calls, which only suit this backend.
    isOpenGl = SDL_GetRendererInfo(renderer.get(), &info) == 0 && std::string_view(info.name) == "opengl";
}

// Members are destroyed in reverse order, so the textures go before the renderer that made them.
Renderer::~Renderer() = default;

void Renderer::Draw(const DrawList& list) {
    const Vec2 centre = Screen::WindowSize() / 2;
    // Units count upwards from the centre, pixels downwards from the top. In a window of 800 by
    // 600 with 2 pixels per unit, (10, 20) becomes (420, 260).
    const Vec2 scale = Vec2{1, -1} * Screen::PixelsPerUnit();
    const auto& vertices = list.Vertices();
    pixelPositions.clear();
    for (const DrawList::Vertex& vertex : vertices)
        pixelPositions.push_back(centre + vertex.position * scale);

    // Clears the whole window to the bar colour; the camera's background then covers the screen
    // area, leaving bars where the window is larger.
    SetColor(renderer.get(), kBarColor);
    SDL_RenderClear(renderer.get());
    if (const Camera* camera = Service<CameraRig>().Shown()) {
        const Rect area = Rect::Around(centre, Screen::Size() * Screen::PixelsPerUnit());
        const SDL_FRect fill{area.min.x, area.min.y, area.Size().x, area.Size().y};
        SetColor(renderer.get(), camera->background);
        SDL_RenderFillRectF(renderer.get(), &fill);
    }
    constexpr int kStride = sizeof(DrawList::Vertex);
    for (const DrawList::Batch& batch : list.Batches()) {
        // Each call gets all the vertices and picks its own through the indices. Positions come
        // from pixelPositions, which must match the list's vertices one for one, while colours and
        // uv are read in place by stride.
        SDL_RenderGeometryRaw(renderer.get(), Upload(*batch.texture), &pixelPositions[0].x, sizeof(Vec2),
                              reinterpret_cast<const SDL_Color*>(&vertices[0].color), kStride,
                              &vertices[0].uv.x, kStride, static_cast<int>(vertices.size()),
                              &list.Indices()[batch.firstIndex], batch.indexCount, sizeof(int));
    }
}

void Renderer::Present() { SDL_RenderPresent(renderer.get()); }

void Renderer::Photograph(const DrawList& list, const std::string& path) {
    const int width = RoundToInt(Screen::WindowSize().x);
    const int height = RoundToInt(Screen::WindowSize().y);
    const OwnedTexture target = MakeTexture(SDL_TEXTUREACCESS_TARGET, width, height);
    SDL_SetRenderTarget(renderer.get(), target.get());
    Draw(list);

    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24), &SDL_FreeSurface);
    // Reads from the current render target, so this must come while the texture is still set. The
    // RGB24 format drops alpha.
    if (!picture || SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels,
                                         picture->pitch) != 0) {
        Fail("can't take the picture");
    }
    if (IMG_SavePNG(picture.get(), path.c_str()) != 0) Fail("can't write " + path);
}

Renderer::OwnedTexture Renderer::MakeTexture(int access, int width, int height) {
    OwnedTexture texture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, access, width, height));
    if (!texture) Fail("can't make a texture");
    // Source colours are already multiplied by alpha, so they are added whole to what is behind
    // times (1 - alpha). With alpha 0 this is pure addition, so normal and additive quads share
    // one mode.
    const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    SDL_SetTextureBlendMode(texture.get(), premultiplied);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

SDL_Texture* Renderer::Upload(Texture& texture) {
    // A first use creates an empty entry, which makes Send deliver the whole picture. As the key
    // is an address, the cache must be emptied before another Texture can take the place of a
    // destroyed one.
    OwnedTexture& uploaded = textures[&texture];
    const bool isNew = !uploaded;
    if (isNew) uploaded = MakeTexture(SDL_TEXTUREACCESS_STATIC, texture.width, texture.height);
    bool hasChanged = false;
    texture.Send(isNew, [&](const Texture::Patch& patch) {
        const SDL_Rect area{patch.x, patch.y, patch.width, patch.height};
        SDL_UpdateTexture(uploaded.get(), &area, patch.pixels, patch.bytesPerRow);
        hasChanged = true;
    });
    // The smaller levels are derived from the full picture, so any patch makes them out of date.
    if (hasChanged && isOpenGl) MakeMipmaps(*uploaded);
    return uploaded.get();
}

// SDL has no mipmaps of its own, and without them outlines break up in a small window.
void Renderer::MakeMipmaps(SDL_Texture& texture) {
    const auto generate = Gl<void(GLenum)>("glGenerateMipmap");
    const auto setParameter = Gl<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
    // SDL queues its drawing; the queue must go out before OpenGL state is changed behind its
    // back.
    SDL_RenderFlush(renderer.get());
    if (!generate || !setParameter || SDL_GL_BindTexture(&texture, nullptr, nullptr) != 0) return;
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestMipmap);
    // A negative bias chooses a larger level than usual, which keeps shrunken pictures sharper.
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kSharpeningBias);
    generate(GL_TEXTURE_2D);
    // Switched only after the levels exist. If the functions or the binding fail, the early return
    // leaves plain linear filtering.
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    SDL_GL_UnbindTexture(&texture);
}

}  // namespace Engine
