/*
 * Takes a command's arguments apart from both ends, trimming what is left after each step. From
 * "Big button 2 0.5", two numbers taken off the back leave "Big button". Only a view of the line
 * is kept, so its characters must outlive the object.
 */
#include "drive/Arguments.h"

#include <charconv>

#include "drive/Failure.h"
#include "engine/base/Parse.h"

namespace Drive {
namespace {

constexpr std::string_view kSpace = " \t\r";
// Thirty thousand years in seconds: beyond any use, and well within what frames and dates are counted in.
constexpr double kLargestNumber = 1e12;

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(kSpace);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

Arguments::Arguments(std::string_view line) : rest(Trimmed(line)) {}

int Arguments::Count() const { return static_cast<int>(Engine::Split(rest, ' ').size()); }

std::string Arguments::TakeWord() {
    // When nothing is left, the word is empty and no error is raised.
    const std::string_view word = rest.substr(0, rest.find_first_of(kSpace));
    rest = Trimmed(rest.substr(word.size()));
    return std::string(word);
}

double Arguments::TakeLastNumber() {
    // With a single word left, npos + 1 wraps to 0 and the whole of it is taken.
    const std::string_view word = rest.substr(rest.find_last_of(kSpace) + 1);
    rest = Trimmed(rest.substr(0, rest.size() - word.size()));
    double number = 0;
    const char* end = word.data() + word.size();
    // from_chars does not accept a leading plus, so it is stepped over.
    const auto result = std::from_chars(word.data() + word.starts_with('+'), end, number);
    // The number must use up the word, so "3x" is refused. The negated comparison also refuses
    // NaN.
    if (result.ec != std::errc{} || result.ptr != end || !(std::abs(number) <= kLargestNumber))
        Engine::RejectValue(word, "a number");
    return number;
}

double Arguments::TakeLastSeconds() {
    const double seconds = TakeLastNumber();
    if (seconds < 0) Fail("{} seconds is less than no time", seconds);
    return seconds;
}

}  // namespace Drive
