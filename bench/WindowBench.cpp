#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>

#include "BenchGame.h"
#include "app/Installation.h"
#include "engine/App.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Time.h"
#include "engine/platform/Window.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Timer.h"

// The game in a real window of the current display, as the player runs it, for a few seconds from its main
// scene: the frames it runs in a second, and the share of a processor that its own thread takes, which stays
// low only if it sleeps between frames. Hidden, it should draw nothing and still run its frames.
namespace {

using namespace Engine;

constexpr float kWarmUpSeconds = 1;
constexpr float kSeconds = 5;

double ThreadProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void RealWindow(benchmark::State& state) {
    const bool isHidden = state.range(0) != 0;
    for (auto _ : state) {
        std::unique_ptr<Window> window;
        try {
            window = std::make_unique<Window>("Zumblo");
        } catch (const std::exception& error) {
            state.SkipWithError("no display: run this under xvfb-run or on a desktop");
            return;
        }
        const TempFolder folder;
        const SystemClock clock;
        AppOptions options = Boot::GameOptions();
        options.saveFolder = folder.Path();
        options.clock = &clock;
        options.windowSize = window->Size();
        App app(options);
        Scene::Current().Load(Boot::kFirstScene);
        // Up to the main scene, with a second more for it to settle.
        while (Scene::Current().Name() != "Main") app.Frame(1.0 / 60);
        for (int frame = 0; frame < 60; ++frame) app.Frame(1.0 / 60);

        if (isHidden &&
            std::system(fmt::format("xdotool search --sync --pid {} --name '' windowunmap %@ >/dev/null 2>&1",
                                    getpid())
                            .c_str())) {
            state.SkipWithError("xdotool could not hide the window");
            return;
        }
        // The first second uploads the scene's pictures, a cost of the first frames only; the count starts
        // after it, and the launch ends a few seconds later.
        const Node& owner = Scene::Current().Root();
        long firstFrame = 0;
        double start = 0, processorStart = 0;
        Schedule(owner, kWarmUpSeconds, TimeKind::Real, [&] {
            firstFrame = Time::FrameCount();
            start = Seconds();
            processorStart = ThreadProcessorSeconds();
            Schedule(owner, kSeconds, TimeKind::Real, [&] { app.Quit(); });
        });
        window->Run(app);
        const double seconds = Seconds() - start;
        state.counters["frames_per_s"] = static_cast<double>(Time::FrameCount() - firstFrame) / seconds;
        state.counters["thread_share"] = (ThreadProcessorSeconds() - processorStart) / seconds;
    }
}
BENCHMARK(RealWindow)->ArgName("hidden")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
