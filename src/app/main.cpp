/*
 * Starts the program: the command line is read into one action, which plays the game, prints help
 * or version, or refuses. The exit code is success, 2 for a refused command line, or failure when
 * a standard exception reaches main.
 */
#include <fmt/core.h>

#include <cstdio>
#include <random>

#include "app/CommandLine.h"
#include "app/Installation.h"
#include "engine/platform/Clock.h"
#include "engine/platform/UserEnvironment.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scene.h"

namespace {

using namespace Engine;
using Action = Boot::CommandLine::Action;

constexpr int kBadUsage = 2;

void Play(const std::string& saveFolder) {
    Window window("Zumblo");
    // App receives just the address of this clock, so the clock is declared first and destroyed
    // last.
    const SystemClock clock;
    std::random_device entropy;
    AppOptions options = Boot::GameOptions();
    options.saveFolder = saveFolder.empty() ? UserEnvironment::DataFolder("zumblo") : saveFolder;
    options.clock = &clock;
    options.seed = std::uniform_int_distribution<std::uint64_t>()(entropy);
    // The window has to exist before the App, whose options take its size.
    options.windowSize = window.Size();
    options.systemLanguage = UserEnvironment::Language();
    options.useSoundDevice = true;
    App app(options);
    Scene::Current().Load(Boot::kFirstScene);
    window.Run(app);
}

}  // namespace

// The function-level try also covers Play, so a failed start ends in a message.
int main(int argc, char** argv) try {
    const auto line = Boot::CommandLine::Read({argv + 1, argv + argc});
    switch (line.action) {
        case Action::Play:
            Play(line.saveFolder);
            break;
        case Action::ShowHelp:
            fmt::print("{}", Boot::Usage());
            break;
        case Action::ShowVersion:
            fmt::print("Zumblo {}\n", Boot::Version());
            break;
        case Action::Refuse:
            fmt::print(stderr, "zumblo: {}\n{}", line.mistake, Boot::Usage());
            return kBadUsage;
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "zumblo: %s\n", error.what());
    return EXIT_FAILURE;
}
