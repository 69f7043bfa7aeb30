/*
 * Commands that play gestures on the running game. Each handler takes its arguments off the line,
 * turns a target into a point where it needs one, and leaves the gesture to a Hand or a Monkey
 * made for that one call.
 */
#include "drive/Command.h"
#include "drive/Hand.h"
#include "drive/Monkey.h"
#include "drive/Target.h"
#include "engine/base/Parse.h"
#include "engine/platform/Screen.h"

namespace Drive {
namespace {

using namespace Engine;

// Scripts measure in pixels, the hand in screen points.
float TakeLastDistance(Arguments& arguments) {
    // At 2 pixels to the unit, 300 pixels become 150 points.
    return static_cast<float>(arguments.TakeLastNumber()) / Screen::PixelsPerUnit();
}

Value Tap(Session& session, Arguments& arguments) {
    Hand(session).Press(Aim(GetTarget(arguments.Rest())));
    return {};
}

Value Hold(Session& session, Arguments& arguments) {
    const double seconds = arguments.TakeLastSeconds();
    Hand(session).Press(Aim(GetTarget(arguments.Rest())), seconds);
    return {};
}

Value Drag(Session& session, Arguments& arguments) {
    // Numbers come off the end of the line, so they are taken in reverse: seconds, DY, DX. What
    // remains is the target.
    const double seconds = arguments.TakeLastSeconds();
    const float up = TakeLastDistance(arguments);
    const float right = TakeLastDistance(arguments);
    // Locate and not Aim, so a drag may start on a node that something else covers.
    Hand(session).Drag(Locate(GetTarget(arguments.Rest())), {right, up}, seconds);
    return {};
}

Value Pinch(Session& session, Arguments& arguments) {
    // Taken in a statement of its own, as FROM can be reached only once TO is gone.
    const float to = TakeLastDistance(arguments);
    Hand(session).Pinch(TakeLastDistance(arguments), to);
    return {};
}

Value Key(Session& session, Arguments& arguments) {
    const auto key = EnumFromName<KeyCode>(arguments.Rest());
    if (!key) Fail("no key \"{}\"", arguments.Rest());
    Hand(session).Key(*key);
    return {};
}

Value Type(Session& session, Arguments& arguments) {
    if (!Input::WantsText()) Fail("no input has the focus");
    Hand(session).Type(arguments.Rest());
    return {};
}

Value RunMonkey(Session& session, Arguments& arguments) {
    Monkey(session).Play(arguments.TakeLastSeconds());
    return {};
}

}  // namespace

Commands InputCommands() {
    return {
        {"tap TARGET", When::Running, Tap},
        {"hold TARGET SECONDS", When::Running, Hold},
        {"drag TARGET DX DY SECONDS", When::Running, Drag},
        {"pinch FROM TO", When::Running, Pinch},
        {"key NAME", When::Running, Key},
        {"type TEXT", When::Running, Type},
        {"monkey SECONDS", When::Running, RunMonkey},
    };
}

}  // namespace Drive
