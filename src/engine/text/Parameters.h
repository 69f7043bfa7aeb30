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
    // A place without a value stays as it is. In a right-to-left text each value is isolated, with what is
    // joined to it in its word ("x{0}", "{0}/{1}", "{0}%"), so that it keeps its own order where it stands:
    // "2-3", "1/20" or a name in Latin letters are not turned about by the words around them.
    std::string Fill(std::string_view pattern, bool isolatesValues = false) const;

private:
    std::string FillWord(std::string_view pattern, bool isolatesEach) const;
    std::string FillIsolated(std::string_view word) const;

    std::vector<std::pair<std::string, std::string>> values;
};

}  // namespace Engine
