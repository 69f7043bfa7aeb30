#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sys/resource.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "BenchGame.h"
#include "app/Installation.h"
#include "engine/platform/Time.h"
#include "engine/render/AtlasIndex.h"
#include "engine/render/AtlasPage.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

// Starting the game, opening its screens for the first time, and running it for long.
namespace {

constexpr double kMilliseconds = 1000;
constexpr double kKilobytesPerMegabyte = 1024;

// From the start of a process of the driver, which has no graphics driver, to its answer that the home screen
// has had its first frame; and the largest that any of those processes grew.
void Launch(benchmark::State& state) {
    const TempFolder folder;
    folder.Write("launch.txt", "launch\n");
    const std::string command =
        fmt::format("{} --save {}/save {}/launch.txt", ZUMBLO_DRIVE, folder.Path(), folder.Path());
    std::vector<double> times;
    for (auto _ : state) {
        const double start = Seconds();
        FILE* process = popen(command.c_str(), "r");
        char line[256] = {};
        if (!process || !std::fgets(line, sizeof line, process))
            state.SkipWithError("the driver gave no answer");
        times.push_back(Seconds() - start);
        state.SetIterationTime(times.back());
        if (process) pclose(process);
    }
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    state.counters["median_ms"] = Percentile(times, 0.5) * kMilliseconds;
    state.counters["peak_MB"] = static_cast<double>(children.ru_maxrss) / kKilobytesPerMegabyte;
}
BENCHMARK(Launch)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

// What a frame takes without the graphics driver: running it, building its draw list, and reading and
// decoding each atlas page that the frame is the first to draw.
class FrameMeter {
public:
    FrameMeter() {
        Measure([] {});
    }

    // The seconds of the frames that `run` runs, counted with the building and decoding that follows them.
    double Measure(const std::function<void()>& run) {
        const double start = Seconds();
        run();
        list.Build();
        for (const auto& batch : list.Batches()) {
            if (drawn.insert(batch.texture).second)
                batch.texture->Send(
                    true, [](const Engine::Texture::Patch& patch) { benchmark::DoNotOptimize(patch); });
        }
        return Seconds() - start;
    }

private:
    Engine::DrawList list;
    std::set<Engine::Texture*> drawn;
};

// Each press that opens a page or a dialog, in a launch of its own so that the opening is the first: the
// press, which takes two frames, and the longest frame of the two seconds after it, while the screen comes
// in.
void FirstOpenings(benchmark::State& state) {
    struct Opening {
        const char* name;
        const char* before;
        const char* open;
    };
    constexpr const char* kBase = "tap /Main/Home/TabBar/Factory\nwait 1";
    const Opening openings[] = {
        {"Store", "", "tap /Main/Home/TabBar/Store"},
        {"Soldier", "", "tap /Main/Home/TabBar/Soldier"},
        {"Draw", "", "tap /Main/Home/TabBar/Draw"},
        {"Factory", "", "tap /Main/Home/TabBar/Factory"},
        {"BaseMaps", kBase, "tap @FactoryMapManager.OpenDetail"},
        {"BaseStatistics", kBase, "tap @StatisticsManager.OpenDetail"},
        {"Settings", "", "tap @SettingManager.OpenDetail"},
        {"Profile", "", "tap @UserManager.OpenDetail"},
        {"Maps", "", "tap @MapManager.OpenMapDetail"},
        {"More", "", "tap @MoreController.OpenMoreDetail"},
        {"Energy", "", "tap @EnergyManager.OpenBuyEnergyDetail"},
        {"Run", "", "tap @MainManager.GameStart"},
    };
    std::vector<double> press(std::size(openings)), after(std::size(openings));
    for (auto _ : state) {
        for (size_t i = 0; i < std::size(openings); ++i) {
            BenchGame game;
            try {
                game.Do("set int CompletedGuide 1\nset int PlotFactoryFirst 1\nlaunch\nwait 1");
                game.Do(openings[i].before);
                FrameMeter meter;
                press[i] = std::max(press[i], meter.Measure([&] { game.Do(openings[i].open); }));
                for (int frame = 0; frame < 2 * Drive::Session::kFramesPerSecond; ++frame)
                    after[i] = std::max(after[i], meter.Measure([&] { game.Session().Frames(); }));
            } catch (const std::exception& failure) {
                static std::string error;
                error = failure.what();
                state.SkipWithError(error.c_str());
                return;
            }
        }
    }
    double worst = 0;
    for (size_t i = 0; i < std::size(openings); ++i) {
        state.counters[std::string(openings[i].name) + "_ms"] = press[i] * kMilliseconds;
        state.counters[std::string(openings[i].name) + "_after_ms"] = after[i] * kMilliseconds;
        worst = std::max({worst, press[i], after[i]});
    }
    state.counters["worst_ms"] = worst * kMilliseconds;
}
BENCHMARK(FirstOpenings)->Iterations(3)->Unit(benchmark::kMillisecond);

// A run on the first map as a relaxed player plays it, in simulated seconds per real second.
void OrdinaryRun(benchmark::State& state) {
    double simulated = 0, real = 0;
    for (auto _ : state) {
        BenchGame game;
        game.Do("set int CompletedGuide 1\nset int PlotMap1_Start 1\nset int PlotMap1_End 1\nlaunch\nwait 1");
        game.Do("tap @MainManager.GameStart\nwait 3");
        const double from = Engine::Time::RealNow(), start = Seconds();
        game.Do("autoplay 300");
        real += Seconds() - start;
        simulated += Engine::Time::RealNow() - from;
    }
    state.counters["speed_x"] = simulated / real;
    state.counters["simulated_s"] = simulated;
}
BENCHMARK(OrdinaryRun)->Iterations(1)->Unit(benchmark::kMillisecond);

double ResidentMegabytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) /
           (kKilobytesPerMegabyte * kKilobytesPerMegabyte);
}

// Eight hours with the base on screen and its works all built: the resident size and the game's counts after
// each hour. It stops early once an hour takes longer than `kLongestHour` to run, as it does when things pile
// up.
void EightHours(benchmark::State& state) {
    constexpr int kHours = 8;
    constexpr double kLongestHour = 120;
    for (auto _ : state) {
        BenchGame game;
        game.Do("set int CompletedGuide 1\nset int PlotFactoryFirst 1");
        for (int number = 1; number <= 3; ++number) {
            game.Do(fmt::format(
                R"(set text Barracks1-{} {{"buildState":2,"speedLevel":20,"soldierLevel":3}})", number));
        }
        for (int number = 1; number <= 5; ++number)
            game.Do(
                fmt::format(R"(set text ElementMachine1-{} {{"buildState":2,"damageLevel":60}})", number));
        game.Do("launch\nwait 0.5\ntap /Main/Home/TabBar/Factory");
        std::string label;
        for (int hour = 1; hour <= kHours; ++hour) {
            const double start = Seconds();
            game.Do("wait 3600");
            state.counters[fmt::format("hour{}_MB", hour)] = ResidentMegabytes();
            label += fmt::format("hour {}: {}; ", hour, game.Do("state"));
            if (Seconds() - start > kLongestHour) break;
        }
        state.SetLabel(label);
    }
}
BENCHMARK(EightHours)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

// What a first drawing of each folder of art takes before the graphics driver is handed its pages: reading
// and decoding them a band at a time. The largest folder is the worst case of a first opening.
void FirstDrawingOfArt(benchmark::State& state) {
    const std::filesystem::path art = Boot::GameOptions().artFolder;
    std::map<std::string, double> longest;
    for (auto _ : state) {
        for (const auto& folder : std::filesystem::directory_iterator(art)) {
            const double start = Seconds();
            for (int page = 0;
                 std::filesystem::exists(Engine::AtlasIndex::PagePath(folder.path().string(), page));
                 ++page) {
                Engine::AtlasPage::Load(
                    Engine::AtlasIndex::PagePath(folder.path().string(), page),
                    [](int, const Engine::AtlasPage& band) { benchmark::DoNotOptimize(band); });
            }
            double& time = longest[folder.path().filename().string()];
            time = std::max(time, Seconds() - start);
        }
    }
    const auto worst = std::ranges::max_element(longest, {}, [](const auto& entry) { return entry.second; });
    state.counters["worst_ms"] = worst->second * kMilliseconds;
    state.SetLabel("worst: " + worst->first);
}
BENCHMARK(FirstDrawingOfArt)->Iterations(3)->Unit(benchmark::kMillisecond);
