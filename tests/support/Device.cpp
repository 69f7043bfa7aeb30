/*
 * Plays the game by script on a save folder of its own and reads that save back. Do stops at the
 * first failing command.
 */
#include "support/Device.h"

#include "app/Installation.h"
#include "engine/base/Parse.h"
#include "engine/platform/Preferences.h"

#include <fmt/core.h>

#include <optional>
#include <stdexcept>

namespace {

Engine::AppOptions OptionsFor(std::uint64_t seed, const std::string& folder) {
    Engine::AppOptions options = Boot::GameOptions();
    options.saveFolder = folder;
    options.seed = seed;
    return options;
}

}  // namespace

// The folder is declared before the driver, so its path exists when the driver's options are
// built; keep that order.
Device::Device(std::uint64_t seed) : driver(OptionsFor(seed, folder.Path())) {}

std::string Device::Do(std::string_view script) {
    Drive::Answer answer;
    for (const std::string_view line : Engine::Split(script, '\n')) {
        if (!Drive::Driver::IsCommand(line)) continue;
        answer = driver.Run(line);
        if (answer.error) throw std::runtime_error(fmt::format("{}: {}", line, *answer.error));
    }
    return answer.value.Text();
}

Engine::PreferenceMap Device::Entries() {
    // A running game is asked for its live store; otherwise one is opened on the folder, just for
    // this call.
    std::optional<Engine::Preferences> closed;
    if (!driver.session.IsRunning()) closed.emplace(folder.Path());
    const Engine::Preferences& store = closed ? *closed : Engine::Preferences::Current();
    Engine::PreferenceMap entries;
    for (const std::string& key : store.Keys()) entries.emplace(key, *store.Find(key));
    return entries;
}
