/*
 * Builds each value's JSON as it is constructed, so a list or an object is just the joined text of
 * its items and only words wait for quoting until Json is called.
 */
#include "drive/Value.h"

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>

namespace Drive {

// JSON has no infinity or NaN, so these are answered as quoted text.
Value::Value(float number) : text(fmt::format("{}", number)), isQuoted(!std::isfinite(number)) {}

Value::Value(const List& items) : text("[") {
    for (const Value& item : items) text += (text.size() > 1 ? "," : "") + item.Json();
    text += ']';
}

Value::Value(const Fields& fields) : text("{") {
    for (const auto& [name, value] : fields) {
        text += fmt::format("{}{}:{}", text.size() > 1 ? "," : "", Value(name).Json(), value.Json());
    }
    text += '}';
}

std::string Value::Json() const {
    // Bytes that aren't valid UTF-8 are replaced, where the default handler would throw.
    return isQuoted ? nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                    : text;
}

}  // namespace Drive
