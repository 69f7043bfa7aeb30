#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Drive {

// What a command answers: null, a truth value, a number, a text, or a list or an object of those.
class Value {
public:
    using List = std::vector<Value>;
    using Fields = std::vector<std::pair<std::string, Value>>;

    Value() = default;
    Value(bool truth) : text(truth ? "true" : "false") {}
    Value(int number) : text(std::to_string(number)) {}
    Value(float number);
    Value(std::string words) : text(std::move(words)), isQuoted(true) {}
    Value(const char* words) : Value(std::string(words)) {}
    Value(const std::vector<std::string>& texts) : Value(List(texts.begin(), texts.end())) {}
    Value(const List& items);
    Value(const Fields& fields);

    // A text as it is; anything else as JSON.
    const std::string& Text() const { return text; }
    std::string Json() const;

private:
    std::string text = "null";
    bool isQuoted = false;
};

}  // namespace Drive
