/*
 * Reads the options, then feeds a script line by line to one driver and prints a JSON answer for
 * each command. The exit status is 0 when every command went well and 1 when some answer held an
 * error. An exception that reaches main, such as one for a bad option, gives 2 and prints the
 * usage.
 */
#include <fstream>
#include <iostream>

#include "app/Installation.h"
#include "drive/Driver.h"
#include "drive/Failure.h"
#include "engine/base/Parse.h"

namespace {

using namespace Engine;

constexpr const char* kUsage =
    "usage: zumblo-drive --save DIR [--seed N] [--now \"2026-03-01 10:00:00\"] [--utc-offset HOURS]\n"
    "                    [--size 1080x1920] [--system-language English] [SCRIPT]\n"
    "Plays the game without a window, from SCRIPT or standard input. See docs/driver.md.\n";
constexpr int kBadUsage = 2;
constexpr float kLargestUtcOffset = 24;

struct Request {
    AppOptions options = Boot::GameOptions();
    DateTime now = Drive::Session::DefaultTime();
    float utcOffset = 0;
    std::string script;
};

Vec2 ParseSize(const std::string& text) {
    const auto sides = Split(text, 'x');
    // A wrong number of sides becomes a zero size, so the check below rejects it along with sides
    // under 1.
    const Vec2 size = sides.size() == 2 ? Vec2{Parse<float>(sides[0]), Parse<float>(sides[1])} : Vec2{};
    if (size.x < 1 || size.y < 1) RejectValue(text, "a size like 1080x1920");
    return size;
}

void SetOption(Request& request, const std::string& name, const std::string& value) {
    if (name == "--save") {
        request.options.saveFolder = value;
    } else if (name == "--seed") {
        // std::stoull alone would take "12ab" as 12 and wrap "-1" to a huge number, so anything
        // but digits is refused first. Digits too large for it still throw, which main catches.
        if (value.empty() || value.find_first_not_of("0123456789") != value.npos)
            RejectValue(value, "a seed");
        request.options.seed = std::stoull(value);
    } else if (name == "--now") {
        const auto now = DateTime::Parse(value, DateTime::kReadableFormat);
        if (!now) RejectValue(value, "a time like 2026-03-01 10:00:00");
        request.now = *now;
    } else if (name == "--utc-offset") {
        // The bool serves as the number of characters to skip: "+2" is parsed as "2", while "-3"
        // stays whole.
        request.utcOffset = Parse<float>(value.substr(value.starts_with('+')));
        if (std::abs(request.utcOffset) > kLargestUtcOffset) RejectValue(value, "the offset of a time zone");
    } else if (name == "--size") {
        request.options.windowSize = ParseSize(value);
    } else if (name == "--system-language") {
        request.options.systemLanguage = value;
    } else {
        Drive::Fail("unknown option {}", name);
    }
}

Request ReadRequest(const std::vector<std::string>& words) {
    Request request;
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i].starts_with('-')) {
            // The name hasn't been looked up yet, hence a message that covers both cases.
            if (i + 1 == words.size()) Drive::Fail("{} is unknown or lacks its value", words[i]);
            SetOption(request, words[i], words[i + 1]);
            // Skips the value, so one that starts with a dash, as in "--utc-offset -3", isn't
            // taken for an option.
            ++i;
        } else if (!std::exchange(request.script, words[i]).empty()) {
            Drive::Fail("only one script can be played");
        }
    }
    if (request.options.saveFolder.empty()) Drive::Fail("--save is required");
    return request;
}

bool Play(const Request& request, std::istream& script) {
    Drive::Driver driver(request.options);
    // Set before the first command, so that even the first launch starts at the requested time.
    driver.session.SetClock(request.now, request.utcOffset);
    bool isAllWell = true;
    for (std::string line; std::getline(script, line);) {
        if (!Drive::Driver::IsCommand(line)) continue;
        const Drive::Answer answer = driver.Run(line);
        // A failed command doesn't stop the script; it only settles the result.
        isAllWell &= !answer.error;
        // std::endl flushes, so a program that feeds standard input can read each answer before it
        // sends the next line.
        std::cout << answer.Json() << std::endl;
    }
    return isAllWell;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::cout << kUsage;
        return 0;
    }
    try {
        const Request request = ReadRequest({argv + 1, argv + argc});
        std::ifstream file(request.script);
        // With no script named the file fails to open as well, but then standard input is played
        // and the failure doesn't matter.
        if (!request.script.empty() && !file) Drive::Fail("can't read {}", request.script);
        return Play(request, request.script.empty() ? std::cin : file) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "zumblo-drive: " << error.what() << '\n' << kUsage;
        return kBadUsage;
    }
}
