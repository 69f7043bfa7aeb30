#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "app/Installation.h"
#include "drive/Driver.h"
#include "engine/base/Parse.h"
#include "engine/platform/Screen.h"
#include "engine/render/View.h"
#include "engine/scene/Scene.h"
#include "engine/text/Translations.h"
#include "engine/widgets/Label.h"
#include "support/GameTest.h"

// Plays every script in this folder, on a new save each, and asks `layout` on each screen that a script
// names with a "# screen NAME" line. A screen is added by a line in a script after the steps that open it;
// a script is added by a file. Every language is toured on a first launch with the device in that language.
//
// With ZUMBLO_TOUR_SHOTS=FOLDER in the environment it also writes each screen there, as
// FOLDER/<language>-<size>/<screen>.png.
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kScreenMark = "# screen ";
// Before a command that is meant to log warnings, as a launch on a damaged save does.
constexpr std::string_view kWarnsMark = "# warns";

struct Tongue {
    // As a device names it.
    const char* device;
    const char* code;
};

constexpr Tongue kEnglish{"English", "en"}, kGerman{"German", "de"}, kArabic{"Arabic", "ar"};
constexpr Tongue kTongues[] = {
    kEnglish,
    {"ChineseSimplified", "zh-Hans"},
    {"ChineseTraditional", "zh-Hant"},
    {"Japanese", "ja"},
    {"Korean", "ko"},
    {"Spanish", "es"},
    {"French", "fr"},
    kGerman,
    {"Italian", "it"},
    {"Portuguese", "pt"},
    {"Indonesian", "id"},
    {"Malay", "ms"},
    {"Swedish", "sv"},
    {"Vietnamese", "vi"},
    kArabic,
    {"Persian", "fa"},
};

struct Setting {
    Tongue tongue;
    Engine::Vec2 size;

    std::string Name() const { return fmt::format("{}-{}x{}", tongue.code, size.x, size.y); }
    friend void PrintTo(const Setting& setting, std::ostream* out) { *out << setting.Name(); }
};

// Every language on the usual phone; the longest, the shortest and a right-to-left one also on a tall
// phone, on a tablet, and in the smallest window that the game allows.
std::vector<Setting> Settings() {
    std::vector<Setting> settings;
    for (const Tongue& tongue : kTongues) settings.push_back({tongue, {1080, 1920}});
    for (const Engine::Vec2 size :
         {Engine::Vec2{1080, 2520}, Engine::Vec2{1536, 2048}, Engine::Screen::kSmallestWindow}) {
        for (const Tongue& tongue : {kEnglish, kGerman, kArabic}) settings.push_back({tongue, size});
    }
    return settings;
}

std::vector<fs::path> Scripts() {
    std::vector<fs::path> scripts;
    for (const auto& entry : fs::directory_iterator(ZUMBLO_TOURS)) {
        if (entry.path().extension() == ".txt") scripts.push_back(entry.path());
    }
    std::ranges::sort(scripts);
    return scripts;
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Runs on each "# screen" line, with the script's file and line.
using Visit = std::function<void(Drive::Driver& driver, const std::string& screen, const std::string& where)>;

// Plays one script to its end, or to its first failing command.
void Play(const fs::path& script, const Setting& setting, ProblemLog& problems, const Visit& visit) {
    TempFolder save;
    Engine::AppOptions options = Boot::GameOptions();
    options.saveFolder = save.Path();
    options.windowSize = setting.size;
    options.systemLanguage = setting.tongue.device;
    Drive::Driver driver(options);

    const std::string text = Read(script);
    int number = 0;
    bool warns = false;
    for (const std::string_view line : Engine::Split(text, '\n')) {
        const std::string where = fmt::format("{}:{}", script.filename().string(), ++number);
        if (line.starts_with(kScreenMark)) {
            visit(driver, std::string(line.substr(kScreenMark.size())), where);
            continue;
        }
        warns |= line == kWarnsMark;
        if (!Drive::Driver::IsCommand(line)) continue;
        const Drive::Answer answer = driver.Run(line);
        ASSERT_FALSE(answer.error) << where << ": " << line << ": " << answer.error.value_or("");
        if (std::exchange(warns, false)) {
            EXPECT_NE(problems.Take(), "") << where << ": nothing was logged";
        }
        if (line == "launch") {
            ASSERT_EQ(Engine::Translations::CurrentLanguage().code, setting.tongue.code)
                << where << ": the device's language is not the one in use";
        }
    }
    EXPECT_EQ(problems.Take(), "") << script.filename() << " logged these at its end";
}

class TourTest : public testing::TestWithParam<Setting> {
protected:
    void Look(Drive::Driver& driver, const std::string& screen, const std::string& where) {
        const Drive::Answer answer = driver.Run("layout");
        ASSERT_FALSE(answer.error) << where << ": " << answer.error.value_or("");
        EXPECT_EQ(answer.value.Text(), "[]") << where << ": the screen " << screen;
        EXPECT_EQ(problems.Take(), "") << where << ": the screen " << screen << " logged these";
        if (const char* shots = std::getenv("ZUMBLO_TOUR_SHOTS")) {
            const fs::path folder = fs::path(shots) / GetParam().Name();
            fs::create_directories(folder);
            driver.session.Photograph((folder / (screen + ".png")).string());
        }
    }

    ProblemLog problems;
};

TEST_P(TourTest, EveryScreenFits) {
    for (const fs::path& script : Scripts()) {
        SCOPED_TRACE(script.filename().string());
        Play(script, GetParam(), problems, [&](auto&... visit) { Look(visit...); });
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TourTest, testing::ValuesIn(Settings()), [](const auto& setting) {
    std::string name = setting.param.Name();
    std::ranges::replace(name, '-', '_');
    return name;
});

// Every shown label's text, by its node.
std::map<std::string, std::string> ShownTexts() {
    std::map<std::string, std::string> texts;
    for (const Engine::Node* node : Engine::Scene::Current().Stage().Subtree()) {
        const auto* label = node->Get<Engine::Label>();
        if (label && label->IsEnabled() && Engine::View::IsShown(*node)) texts[node->Path()] = label->Text();
    }
    return texts;
}

// A language chosen while a screen is shown changes all of its texts at once: each screen, switched to German
// where the English tour stands, reads as it does on the German tour.
TEST(TourLanguageChangeTest, ShowsOnEveryScreenAtOnce) {
    ProblemLog problems;
    for (const fs::path& script : Scripts()) {
        SCOPED_TRACE(script.filename().string());
        std::map<std::string, std::map<std::string, std::string>> switched;
        Play(script, {kEnglish, {1080, 1920}}, problems,
             [&](Drive::Driver& driver, auto&, const std::string& where) {
                 driver.Run("language German");
                 switched[where] = ShownTexts();
                 driver.Run("language English");
             });
        Play(script, {kGerman, {1080, 1920}}, problems, [&](Drive::Driver&, auto&, const std::string& where) {
            std::vector<std::string> differences;
            const auto shown = ShownTexts();
            for (const auto& [node, text] : switched[where]) {
                const auto found = shown.find(node);
                const std::string other = found == shown.end() ? "(not shown)" : found->second;
                if (other != text)
                    differences.push_back(fmt::format("{}: \"{}\", not \"{}\"", node, text, other));
            }
            EXPECT_THAT(differences, testing::IsEmpty()) << where;
        });
    }
}

using TourLanguagesTest = GameTest;

TEST_F(TourLanguagesTest, AreThoseOfTheList) {
    Launch();
    std::vector<std::string> listed, toured;
    for (const Engine::Language& language : Engine::Translations::Languages())
        listed.push_back(language.code);
    for (const Tongue& tongue : kTongues) toured.push_back(tongue.code);
    EXPECT_EQ(toured, listed);
}

}  // namespace
