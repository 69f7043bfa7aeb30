#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "drive/Session.h"
#include "drive/Value.h"

namespace Drive {

struct Answer {
    Value value;
    std::optional<std::string> error;

    // One line: {"ok":true,"value":...} or {"ok":false,"error":"..."}.
    std::string Json() const;
};

// Plays the real game without a window, a line of script at a time; docs/driver.md lists the commands.
class Driver {
public:
    explicit Driver(Engine::AppOptions options) : session(std::move(options)) {}

    // False for a blank line and for a comment.
    static bool IsCommand(std::string_view line);
    // A command during which the game logs an error fails with that error.
    Answer Run(std::string_view line);

    Session session;

private:
    Value Execute(std::string_view line);
    Value Expect(const std::string& text) const;

    Answer previous{.error = "nothing has been asked yet"};
};

}  // namespace Drive
