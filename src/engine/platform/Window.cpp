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
// A window manager that frames windows does so as it shows one, or soon after.
constexpr std::chrono::milliseconds kFramingTime{500};

Vec2 SizeOf(const SDL_Rect& area) { return {static_cast<float>(area.w), static_cast<float>(area.h)}; }

// What the display's panels leave free.
SDL_Rect UsableArea(int display) {
    SDL_Rect area{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(std::max(display, 0), &area);
    return area;
}

// What a window manager draws around a window, its title bar and borders, in pixels. It is known once the
// window manager has said so, which one that frames nothing never does.
struct Frame {
    int top = 0, left = 0, bottom = 0, right = 0;

    bool IsKnown() const { return top || left || bottom || right; }
};

Frame FrameOf(SDL_Window& window) {
    Frame frame;
    if (SDL_GetWindowBordersSize(&window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0)
        return {};
    return frame;
}

// Where the window itself may lie: the usable area less the window's frame.
SDL_Rect Room(SDL_Window& window) {
    const auto [top, left, bottom, right] = FrameOf(window);
    const SDL_Rect area = UsableArea(SDL_GetWindowDisplayIndex(&window));
    return {area.x + left, area.y + top, area.w - left - right, area.h - top - bottom};
}

// The least size to ask for: where the smallest texts can be read, unless the room is smaller.
Vec2 SmallestSize(Vec2 room) {
    return {std::min(Screen::kSmallestWindow.x, room.x), std::min(Screen::kSmallestWindow.y, room.y)};
}

Vec2 FittingSize(Vec2 room) {
    const Vec2 share = room / Screen::kDesignSize;
    const float scale = std::min({share.x * kShareOfDisplay, share.y * kShareOfDisplay, 1.0f});
    const Vec2 smallest = SmallestSize(room);
    return {std::max(Screen::kDesignSize.x * scale, smallest.x),
            std::max(Screen::kDesignSize.y * scale, smallest.y)};
}

void AskSmallestSize(SDL_Window& window, Vec2 size) {
    SDL_SetWindowMinimumSize(&window, RoundToInt(size.x), RoundToInt(size.y));
}

// A window manager that stacks windows may put a window that is too large partly off the usable area, under
// a panel or below the display's edge; the window is then made to fit its room, once. One that lies within,
// as every tiled window does, keeps the size it was given, even where that is below the least size asked
// for: a window manager that refuses a size would only be asked again and again.
void FitIntoRoom(SDL_Window& window) {
    const SDL_Rect room = Room(window);
    SDL_Rect placed{};
    SDL_GetWindowPosition(&window, &placed.x, &placed.y);
    SDL_GetWindowSize(&window, &placed.w, &placed.h);
    // Setting the least size asks for the window's size again, which must then be one it has.
    const Vec2 smallest = SmallestSize(SizeOf(room));
    SDL_Rect asked{};
    SDL_GetWindowMinimumSize(&window, &asked.w, &asked.h);
    if (SizeOf(asked) != smallest && placed.w >= smallest.x && placed.h >= smallest.y)
        AskSmallestSize(window, smallest);
    SDL_Rect within{};
    if (SDL_IntersectRect(&placed, &room, &within) && SDL_RectEquals(&within, &placed)) return;
    const Vec2 size = FittingSize(SizeOf(room));
    const int width = RoundToInt(size.x), height = RoundToInt(size.y);
    SDL_SetWindowSize(&window, width, height);
    SDL_SetWindowPosition(&window, room.x + (room.w - width) / 2, room.y + (room.h - height) / 2);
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
    const Vec2 display = SizeOf(UsableArea(0));
    const Vec2 size = FittingSize(display);
    // Hidden until the least size is asked for, so that the window manager knows it when placing the window.
    window.reset(SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RoundToInt(size.x), RoundToInt(size.y),
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!window) throw std::runtime_error(std::string("can't open a window: ") + SDL_GetError());
    AskSmallestSize(*window, SmallestSize(display));
    renderer = std::make_unique<Renderer>(*window);
    SDL_ShowWindow(window.get());
    fitBy = std::chrono::steady_clock::now() + kFramingTime;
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
        if (const auto input = TranslateInput(event, *window)) Input::Push(*input);
    }
    // Once the window manager has answered the showing, with the window's place and frame.
    if (fitBy && (FrameOf(*window).IsKnown() || std::chrono::steady_clock::now() >= *fitBy)) {
        FitIntoRoom(*window);
        fitBy.reset();
    }
    Screen::SetWindowSize(Size());
}

void Window::Photograph(const std::string& path) {
    drawList.Build();
    renderer->Photograph(drawList, path);
}

}  // namespace Engine
