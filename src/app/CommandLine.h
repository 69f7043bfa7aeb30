#pragma once

#include <string>
#include <vector>

namespace Boot {

// What the game's binary was asked to do.
struct CommandLine {
    enum class Action { Play, ShowHelp, ShowVersion, Refuse };

    static CommandLine Read(const std::vector<std::string>& arguments);

    Action action = Action::Play;
    // Empty for the usual place.
    std::string saveFolder;
    // Why the command line is refused.
    std::string mistake;
};

}  // namespace Boot
