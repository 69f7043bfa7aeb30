#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/DrawList.h"

struct SDL_Window;

namespace Engine {

class App;
class Renderer;

// The game's window. Opening one without a display throws a std::runtime_error with a one-line message.
class Window {
public:
    // Resizable and upright, as large as fits the display and its window manager's frame.
    explicit Window(const std::string& title) : Window(title, false) {}
    // One that needs no display, for taking pictures.
    static std::unique_ptr<Window> Offscreen();
    ~Window();

    // In pixels.
    Vec2 Size() const;
    // Runs the App's frames until it quits or the window is closed.
    void Run(App& app);
    // Writes the running App's screen as a PNG.
    void Photograph(const std::string& path);
    Renderer& GetRenderer() { return *renderer; }

private:
    struct Video {
        explicit Video(bool isOffscreen);
        ~Video();

        bool isOffscreen;
    };
    struct Release {
        void operator()(SDL_Window* window) const;
    };

    Window(const std::string& title, bool isOffscreen);
    void TakeEvents(App& app);

    Video video;
    std::unique_ptr<SDL_Window, Release> window;
    std::unique_ptr<Renderer> renderer;
    DrawList drawList;
    // Until when the window may still be made to fit its room.
    std::optional<std::chrono::steady_clock::time_point> fitBy;
};

}  // namespace Engine
