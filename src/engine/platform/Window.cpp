#include "engine/platform/Window.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "engine/App.h"
#include "engine/platform/Screen.h"
#include "engine/platform/WindowInput.h"
#include "engine/render/Renderer.h"

namespace Engine {
namespace {

constexpr float kShareOfDisplay = 0.9f;

Vec2 DisplaySize() {
    SDL_Rect display{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &display);
    return {static_cast<float>(display.w), static_cast<float>(display.h)};
}

// Unless the display is smaller, as it seldom is.
Vec2 SmallestSize() {
    const Vec2 display = DisplaySize();
    return {std::min(Screen::kSmallestWindow.x, display.x), std::min(Screen::kSmallestWindow.y, display.y)};
}

Vec2 FittingSize() {
    const Vec2 room = DisplaySize() / Screen::kDesignSize;
    const float scale = std::min({room.x * kShareOfDisplay, room.y * kShareOfDisplay, 1.0f});
    const Vec2 smallest = SmallestSize();
    return {std::max(Screen::kDesignSize.x * scale, smallest.x),
            std::max(Screen::kDesignSize.y * scale, smallest.y)};
}

// Not every window manager keeps to the least size that the window asks for.
void KeepSmallestSize(SDL_Window& window) {
    int width = 0, height = 0, smallestWidth = 0, smallestHeight = 0;
    SDL_GetWindowSize(&window, &width, &height);
    SDL_GetWindowMinimumSize(&window, &smallestWidth, &smallestHeight);
    if (width < smallestWidth || height < smallestHeight)
        SDL_SetWindowSize(&window, std::max(width, smallestWidth), std::max(height, smallestHeight));
}

void ApplySettings(const AppSettings& settings) {
    if (settings.keepScreenAwake == static_cast<bool>(SDL_IsScreenSaverEnabled())) {
        settings.keepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
    if (Input::WantsText() != static_cast<bool>(SDL_IsTextInputActive())) {
        Input::WantsText() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
}

}  // namespace

Window::Video::Video(bool isOffscreen) : isOffscreen(isOffscreen) {
    if (isOffscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // The driver must leave Ctrl+C alone; the game takes it as closing the window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Wayland's library would print a complaint of its own when it is tried without its folder. The sound
    // libraries would complain of the stand-in, so it goes once the video has started.
    const bool isStandIn = !isOffscreen && !SDL_getenv("XDG_RUNTIME_DIR");
    if (isStandIn) SDL_setenv("XDG_RUNTIME_DIR", "/nonexistent", 0);
    const bool isOpen = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (isStandIn) unsetenv("XDG_RUNTIME_DIR");
    // Without a display SDL falls back to drivers that show nothing.
    const std::string_view driver = isOpen ? SDL_GetCurrentVideoDriver() : "dummy";
    if (driver != "dummy" && (isOffscreen || driver != "offscreen")) return;
    if (isOpen) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("there is no display to open a window on");
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // So that a real window may follow in the same process.
    if (isOffscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

void Window::Release::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

Window::Window(const std::string& title, bool isOffscreen) : video(isOffscreen) {
    const Vec2 size = FittingSize();
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  RoundToInt(size.x), RoundToInt(size.y),
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) throw std::runtime_error(std::string("can't open a window: ") + SDL_GetError());
    const Vec2 smallest = SmallestSize();
    SDL_SetWindowMinimumSize(window.get(), RoundToInt(smallest.x), RoundToInt(smallest.y));
    renderer = std::make_unique<Renderer>(*window);
}

std::unique_ptr<Window> Window::Offscreen() { return std::unique_ptr<Window>(new Window("", true)); }

Window::~Window() = default;

Vec2 Window::Size() const {
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(window.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void Window::Run(App& app) {
    using Steady = std::chrono::steady_clock;
    auto lastFrame = Steady::now();
    auto nextFrame = lastFrame;
    while (!app.WantsToQuit()) {
        TakeEvents(app);
        const auto now = Steady::now();
        const std::chrono::duration<double> elapsed = now - std::exchange(lastFrame, now);
        const bool isMinimised =
            SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
        if (!isMinimised || app.settings.runInBackground) app.Frame(elapsed.count());
        ApplySettings(app.settings);
        if (!isMinimised) {
            drawList.Build();
            renderer->Draw(drawList);
            renderer->Present();
        }
        const auto period = Steady::duration(std::chrono::seconds(1)) / app.settings.targetFrameRate;
        nextFrame = std::max(nextFrame + period, Steady::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

void Window::TakeEvents(App& app) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) app.Quit();
        if (event.type == SDL_RENDER_DEVICE_RESET) renderer->ForgetTextures();
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            KeepSmallestSize(*window);
        if (const auto input = TranslateInput(event, *window)) Input::Push(*input);
    }
    Screen::SetWindowSize(Size());
}

void Window::Photograph(const std::string& path) {
    drawList.Build();
    renderer->Photograph(drawList, path);
}

}  // namespace Engine
