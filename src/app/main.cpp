#include <cstdio>
#include <exception>

#include "app/Installation.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scene.h"

int main() {
    try {
        Engine::Window window("Zumblo");
        const Engine::SystemClock clock;
        Engine::AppOptions options = Boot::GameOptions();
        options.clock = &clock;
        options.windowSize = window.Size();
        Engine::App app(options);
        Engine::Scene::Current().Load(Boot::kFirstScene);
        window.Run(app);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zumblo: %s\n", error.what());
        return 1;
    }
}
