#include <SDL.h>
#include <SDL_opengl.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchGame.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

// The heaviest scene, frame by frame: the game's update with the building of its draw list, and the drawing
// of that list beside the same triangles handed to SDL directly.
namespace {

using namespace Engine;

constexpr int kEnemies = 50, kSoldiers = 40;
constexpr int kFrames = 1200;
constexpr double kMilliseconds = 1000;

// One scene at a time, since only one game runs at a time. The last benchmark here ends it.
std::unique_ptr<BenchGame> stagedGame;
int stagedScale = 0;

BenchGame& Staged(int scale) {
    if (!stagedGame || stagedScale != scale) {
        stagedGame.reset();
        stagedGame = std::make_unique<BenchGame>();
        stagedGame->StageBossWave(kEnemies * scale, kSoldiers * scale);
        stagedScale = scale;
    }
    return *stagedGame;
}

void Frame(benchmark::State& state) {
    BenchGame& game = Staged(static_cast<int>(state.range(0)));
    DrawList list;
    // The first drawing of the scene lays out its glyphs and sizes the list.
    game.Session().Frames();
    list.Build();
    std::vector<double> times, processorTimes;
    for (auto _ : state) {
        const double start = Seconds(), processorStart = ThreadSeconds();
        game.Session().Frames();
        list.Build();
        times.push_back(Seconds() - start);
        processorTimes.push_back(ThreadSeconds() - processorStart);
        state.SetIterationTime(times.back());
    }
    state.counters["batches"] = static_cast<double>(list.Batches().size());
    state.counters["triangles"] = static_cast<double>(list.Indices().size()) / 3;
    state.counters["median_ms"] = Percentile(times, 0.5) * kMilliseconds;
    state.counters["p99_ms"] = Percentile(times, 0.99) * kMilliseconds;
    state.counters["cpu_median_ms"] = Percentile(processorTimes, 0.5) * kMilliseconds;
    state.counters["cpu_p99_ms"] = Percentile(processorTimes, 0.99) * kMilliseconds;
}
BENCHMARK(Frame)->ArgName("scale")->Arg(1)->Arg(2)->Iterations(kFrames)->UseManualTime()->Unit(
    benchmark::kMillisecond);

// Waits for the graphics card, so that what it was given counts too.
void Finish(SDL_Renderer& renderer) {
    static const auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    SDL_RenderFlush(&renderer);
    if (finish) finish();
}

// The same triangles, already in pixels and with their textures at hand, as SDL is given them.
struct Triangles {
    std::vector<Vec2> pixels;
    std::vector<SDL_Texture*> textures;

    void Draw(SDL_Renderer& renderer, const DrawList& list) const {
        constexpr int kStride = sizeof(DrawList::Vertex);
        const auto& vertices = list.Vertices();
        SDL_SetRenderDrawColor(&renderer, 0, 0, 0, 255);
        SDL_RenderClear(&renderer);
        for (size_t i = 0; i < list.Batches().size(); ++i) {
            const DrawList::Batch& batch = list.Batches()[i];
            SDL_RenderGeometryRaw(&renderer, textures[i], &pixels[0].x, sizeof(Vec2),
                                  reinterpret_cast<const SDL_Color*>(&vertices[0].color), kStride,
                                  &vertices[0].uv.x, kStride, static_cast<int>(vertices.size()),
                                  &list.Indices()[batch.firstIndex], batch.indexCount, sizeof(int));
        }
    }
};

void Draw(benchmark::State& state) {
    BenchGame& staged = Staged(1);
    const std::unique_ptr<Window> window = Window::Offscreen();
    Renderer& renderer = window->GetRenderer();
    SDL_Renderer& sdl = renderer.Handle();
    const Vec2 size = Screen::WindowSize();
    SDL_Texture* target = SDL_CreateTexture(&sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                            static_cast<int>(size.x), static_cast<int>(size.y));
    SDL_SetRenderTarget(&sdl, target);

    staged.Session().Frames();
    DrawList list;
    list.Build();
    renderer.Draw(list);
    Finish(sdl);
    Triangles triangles;
    for (const auto& vertex : list.Vertices())
        triangles.pixels.push_back(size / 2 + vertex.position * Vec2{1, -1} * Screen::PixelsPerUnit());
    for (const auto& batch : list.Batches()) triangles.textures.push_back(renderer.Find(*batch.texture));

    // Taken in turns, so that both meet the same state of the card.
    std::vector<double> ours, alone;
    for (auto _ : state) {
        double start = Seconds();
        renderer.Draw(list);
        Finish(sdl);
        ours.push_back(Seconds() - start);
        start = Seconds();
        triangles.Draw(sdl, list);
        Finish(sdl);
        alone.push_back(Seconds() - start);
        state.SetIterationTime(ours.back());
    }
    const double oursMedian = Percentile(ours, 0.5), aloneMedian = Percentile(alone, 0.5);
    state.counters["median_ms"] = oursMedian * kMilliseconds;
    state.counters["sdl_median_ms"] = aloneMedian * kMilliseconds;
    state.counters["ratio"] = oursMedian / aloneMedian;
    state.counters["batches"] = static_cast<double>(list.Batches().size());
    SDL_SetRenderTarget(&sdl, nullptr);
    SDL_DestroyTexture(target);
    renderer.ForgetTextures();
    stagedGame.reset();
}
BENCHMARK(Draw)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
