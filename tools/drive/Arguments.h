#pragma once

#include <string>
#include <string_view>

namespace Drive {

// What follows a command's name on its line. Words are taken from the front and numbers from the back, so
// that the target or text between them may hold spaces.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    // What is left; it may be empty.
    std::string Rest() const { return std::string(rest); }
    // The number of words that are left.
    int Count() const;
    std::string TakeWord();
    double TakeLastNumber();
    // Refuses a negative number.
    double TakeLastSeconds();

private:
    std::string_view rest;
};

}  // namespace Drive
