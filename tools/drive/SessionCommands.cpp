/*
 * Ties script commands to thin adapters that take the arguments, call the session and answer null.
 */
#include "drive/Command.h"

namespace Drive {
namespace {

Value Launch(Session& session, Arguments&) {
    session.Launch();
    return {};
}

Value Quit(Session& session, Arguments&) {
    session.Quit();
    return {};
}

Value Wait(Session& session, Arguments& arguments) {
    session.Wait(arguments.TakeLastSeconds());
    return {};
}

Value MoveClock(Session& session, Arguments& arguments) {
    session.MoveClock(arguments.TakeLastNumber());
    return {};
}

}  // namespace

Commands SessionCommands() {
    // `wait` is kept to a running game because Frames reaches the app through value(), which
    // throws when there is none.
    return {
        {"launch", When::BetweenLaunches, Launch},
        {"quit", When::Always, Quit},
        {"wait SECONDS", When::Running, Wait},
        {"clock SECONDS", When::Always, MoveClock},
    };
}

}  // namespace Drive
