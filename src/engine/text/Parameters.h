#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// The values for the "{value}" and "{0}" places of a text. A value is never searched for further places.
class Parameters {
public:
    // Answers whether anything changed.
    bool Set(std::string_view name, std::string_view value);
    // A place without a value stays as it is.
    std::string Fill(std::string_view pattern) const;

private:
    std::vector<std::pair<std::string, std::string>> values;
};

}  // namespace Engine
