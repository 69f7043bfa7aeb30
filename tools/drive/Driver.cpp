/*
 * Runs a script one line at a time. The first word picks a command, whose usage text and required
 * session state are checked before its function is called. Run turns exceptions and logged errors
 * into an answer and keeps a copy of it, which an "expect" on the next line is compared with.
 */
#include "drive/Driver.h"

#include "drive/Command.h"
#include "engine/base/Parse.h"
#include "engine/platform/Log.h"

namespace Drive {
namespace {

using namespace Engine;

// The tables are built on the first call and kept, so the returned reference stays valid. A
// command's name is the first word of its usage.
const Command& FindCommand(const std::string& name) {
    static const Commands groups[] = {SessionCommands(), InputCommands(), ScreenCommands(), SaveCommands(),
                                      GameCommands()};
    for (const Commands& group : groups) {
        for (const Command& command : group) {
            if (Arguments(command.usage).TakeWord() == name) return command;
        }
    }
    Fail("no command \"{}\"", name);
}

void CheckUsage(const Command& command, const Arguments& arguments) {
    const int most = Arguments(command.usage).Count() - 1;
    // "autoplay [STYLE] SECONDS [RATE]" has three words after the name, two of them in brackets,
    // so at least one argument is needed.
    const auto fewest = most - std::ranges::count(command.usage, '[');
    // A target or a text may hold spaces, so only a command without arguments can tell that it has too many.
    if (arguments.Count() < fewest || (most == 0 && arguments.Count() > 0)) Fail("usage: {}", command.usage);
}

}  // namespace

std::string Answer::Json() const {
    return Value(error ? Value::Fields{{"ok", false}, {"error", *error}}
                       : Value::Fields{{"ok", true}, {"value", value}})
        .Json();
}

bool Driver::IsCommand(std::string_view line) {
    const std::string word = Arguments(line).TakeWord();
    return !word.empty() && !word.starts_with('#');
}

Answer Driver::Run(std::string_view line) {
    Answer answer;
    const Log::Listener listener([&](Log::Level level, std::string_view message) {
        // The first logged error wins, and the catch below does not replace it.
        if (level == Log::Level::Error && !answer.error) answer.error = message;
    });
    try {
        answer.value = Execute(line);
    } catch (const std::exception& error) {
        if (!answer.error) answer.error = error.what();
    }
    // Quitting waits until the command has returned. The listener is still alive, so an error
    // logged while quitting also lands in the answer.
    if (session.WantsToQuit()) session.Quit();
    return previous = answer;
}

Value Driver::Execute(std::string_view line) {
    Arguments arguments(line);
    const std::string name = arguments.TakeWord();
    // Handled apart from the tables because it needs the previous answer, which their functions
    // are not given.
    if (name == "expect") return Expect(arguments.Rest());

    const Command& command = FindCommand(name);
    CheckUsage(command, arguments);
    if (command.when == When::Running && !session.IsRunning()) Fail("the game is not running");
    if (command.when == When::BetweenLaunches && session.IsRunning()) Fail("quit the game before {}", name);
    return command.run(session, arguments);
}

Value Driver::Expect(const std::string& text) const {
    if (previous.error) Fail("expected \"{}\", but there is no answer before it", text);
    if (previous.value.Text() != text) Fail("expected \"{}\", got \"{}\"", text, previous.value.Text());
    // Handing the value on lets several expects in a row test the same answer. After one that
    // fails, the next fails too, as the previous answer is then an error.
    return previous.value;
}

}  // namespace Drive
