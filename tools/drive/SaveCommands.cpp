/*
 * Commands that read and change saved preferences. Store picks where they go, so the handlers work
 * alike whether or not the game is running; changes are listed for between launches only.
 */
#include "drive/Command.h"
#include "engine/base/Parse.h"
#include "engine/platform/Preferences.h"

namespace Drive {
namespace {

using namespace Engine;

// The running game's store, or between launches one that is open for the length of a command.
class Store {
public:
    explicit Store(const Session& session) {
        // Opened only while no game runs. Otherwise `opened` stays empty and calls go to the
        // current preferences.
        if (!session.IsRunning()) opened.emplace(session.options.saveFolder);
    }
    Preferences* operator->() { return opened ? &*opened : &Preferences::Current(); }

private:
    std::optional<Preferences> opened;
};

PreferenceValue ParseEntry(const std::string& kind, const std::string& text) {
    if (kind == "int") return Parse<int>(text);
    if (kind == "float") return Parse<float>(text);
    if (kind != "text") RejectValue(kind, "int, float or text");
    return text;
}

Value Get(Session& session, Arguments& arguments) {
    // Kept in a variable, as `entry` may point into the store, which has to outlive the visit
    // below.
    Store store(session);
    const PreferenceValue* entry = store->Find(arguments.Rest());
    return entry ? std::visit([](const auto& value) { return Value(value); }, *entry) : Value();
}

Value Keys(Session& session, Arguments&) { return Store(session)->Keys(); }

Value Set(Session& session, Arguments& arguments) {
    // Kind and key are taken from the front, so the value is the rest of the line, spaces
    // included.
    const std::string kind = arguments.TakeWord();
    const std::string key = arguments.TakeWord();
    Store(session)->Set(key, ParseEntry(kind, arguments.Rest()));
    return {};
}

Value Unset(Session& session, Arguments& arguments) {
    Store(session)->DeleteKey(arguments.Rest());
    return {};
}

}  // namespace

Commands SaveCommands() {
    return {
        {"get KEY", When::Always, Get},
        {"keys", When::Always, Keys},
        {"set int|float|text KEY [VALUE]", When::BetweenLaunches, Set},
        {"unset KEY", When::BetweenLaunches, Unset},
    };
}

}  // namespace Drive
