#pragma once

#include <string_view>
#include <vector>

#include "drive/Arguments.h"
#include "drive/Failure.h"
#include "drive/Session.h"
#include "drive/Value.h"

namespace Drive {

// When a command may be given.
enum class When { Running, BetweenLaunches, Always };

// One row of the driver's table of commands. It fails by throwing.
struct Command {
    // The name and its arguments, like "autoplay SECONDS [RATE]". Those in brackets may be left out.
    std::string_view usage;
    When when;
    Value (*run)(Session& session, Arguments& arguments);
};

using Commands = std::vector<Command>;

// Launching, quitting and time.
Commands SessionCommands();
Commands InputCommands();
// Looking at the screen.
Commands ScreenCommands();
Commands SaveCommands();
// Those that know the rules of the game.
Commands GameCommands();

}  // namespace Drive
