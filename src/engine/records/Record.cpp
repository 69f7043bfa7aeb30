/*
 * Converts values to JSON text and back with one visitor for both directions: isReading decides
 * whether a Value call fills the current node or loads from it. Write and Read place a cursor on
 * the root; EnterMember and EnterElement add a step to its path and Leave takes one off. Each
 * successful Enter needs its Leave, or later values land in the wrong node. The same path tells
 * where an error lies.
 */
#include "engine/records/Record.h"

#include "engine/base/ContentError.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

// The library's messages begin with an error number, and a parse error's with its position.
std::string Reason(const Json::exception& error, std::string_view separator) {
    const std::string message = error.what();
    return message.substr(message.find(separator) + separator.size());
}

Json Parse(std::string_view text) {
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        const auto lineBreaks = std::ranges::count(text.substr(0, error.byte - 1), '\n');
        throw RecordError(Reason(error, ": "), static_cast<int>(lineBreaks) + 1);
    } catch (const Json::exception& error) {
        throw RecordError(Reason(error, "] "));
    }
}

}  // namespace

// The way from the document's root to the value being read or written.
struct Record::Cursor {
    struct Step {
        Json* node;
        // Empty for an element of a list. A copy, as an error is placed after the reader of a map has ended.
        std::string member = {};
        std::size_t index = 0;
        // Kept by address for EndObject. The addresses stay good because reading never adds a
        // member.
        std::vector<const Json*> membersRead = {};
    };

    Json& Node() { return *steps.back().node; }

    [[noreturn]] void Reject(std::string_view why) const {
        std::string path;
        // The root has no name and is skipped. The steps "items", 2 and "name" give
        // "items[2].name".
        for (auto step = steps.begin() + 1; step != steps.end(); ++step) {
            path += step->member.empty() ? fmt::format("[{}]", step->index)
                                         : fmt::format("{}{}", path.empty() ? "" : ".", step->member);
        }
        throw RecordError(fmt::format("{}{}{}", path, path.empty() ? "" : ": ", why));
    }

    template <class T>
    void Exchange(bool isReading, T& value, bool isRightKind, std::string_view expected) {
        // Writing ignores isRightKind, as a new node is still null. Reading checks it before get,
        // so that a wrong kind is reported with its path and not as an exception of the library.
        if (!isReading) {
            Node() = value;
        } else if (isRightKind) {
            value = Node().get<T>();
        } else {
            Reject(expected);
        }
    }

    std::vector<Step> steps;
};

std::string Record::Write(void* value, Visitor visit) {
    Json root;
    Cursor cursor{{{&root}}};
    Record record(cursor, Form::Save, false);
    visit(record, value);
    // By default dump throws on text that isn't valid UTF-8; here the bad bytes are replaced and
    // the rest is kept.
    return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Record::Read(std::string_view json, Form form, void* value, Visitor visit) {
    Json root = Parse(json);
    Cursor cursor{{{&root}}};
    Record record(cursor, form, true);
    try {
        visit(record, value);
    } catch (const ContentError& error) {
        // The cursor lives outside the try, so its path is still there to place the error.
        cursor.Reject(error.what());
    }
}

void Record::Require(bool condition, std::string_view why) const {
    if (isReading && !condition) cursor.Reject(why);
}

void Record::Value(bool& value) {
    cursor.Exchange(isReading, value, cursor.Node().is_boolean(), "expected true or false");
}

void Record::Value(std::int64_t& value) {
    const Json& node = cursor.Node();
    // The parser stores whole numbers from zero up as unsigned, so 9223372036854775808 must be
    // refused by range. 1.0 is refused too, being stored as a floating-point number.
    const bool fits = node.is_number_unsigned() ? std::in_range<std::int64_t>(node.get<std::uint64_t>())
                                                : node.is_number_integer();
    cursor.Exchange(isReading, value, fits, "expected a whole number");
}

void Record::Value(int& value) {
    // Read in 64 bits first, so that 3000000000 is refused and not wrapped.
    std::int64_t wide = value;
    Value(wide);
    Require(std::in_range<int>(wide), "the number is too large");
    value = static_cast<int>(wide);
}

void Record::Value(double& value) {
    cursor.Exchange(isReading, value, cursor.Node().is_number(), "expected a number");
}

void Record::Value(float& value) {
    // Through its shortest text, so that 0.1f is written as 0.1 and not as 0.10000000149.
    const std::string text = fmt::format("{}", value);
    double wide = 0;
    std::from_chars(text.data(), text.data() + text.size(), wide);
    Value(wide);
    if (!isReading) return;
    value = static_cast<float>(wide);
    // Checked after narrowing: 1e39 is finite as a double but not as a float.
    Require(std::isfinite(value), "the number is too large");
}

void Record::Value(std::string& value) {
    cursor.Exchange(isReading, value, cursor.Node().is_string(), "expected a text");
}

void Record::FromName(const std::string& name, int& value) const {
    std::from_chars(name.data(), name.data() + name.size(), value);
    // from_chars stops at the first character that doesn't fit, and leaves the value alone if it
    // finds no number. Comparing the text made from the value refuses "7x", "07" and "+7" alike.
    if (std::to_string(value) != name) RejectName(name);
}

void Record::RejectName(const std::string& name) const {
    cursor.Reject(fmt::format("unknown name \"{}\"", name));
}

std::string Record::TableText() {
    // A logic_error, as the calling code is at fault here and not the document.
    if (!IsTable()) throw std::logic_error("only a table can hold a value of this type");
    std::string text;
    Value(text);
    return text;
}

void Record::BeginObject() {
    if (!isReading) cursor.Node() = Json::object();
    Require(cursor.Node().is_object(), "expected an object");
}

void Record::EndObject() {
    // Only a table refuses members that nobody asked for, such as a misspelt one; otherwise they
    // are passed over.
    if (!IsTable()) return;
    const auto& read = cursor.steps.back().membersRead;
    for (const auto& [name, member] : cursor.Node().get_ref<Json::object_t&>()) {
        if (std::ranges::find(read, &member) == read.end()) {
            cursor.Reject(fmt::format("unknown member \"{}\"", name));
        }
    }
}

std::vector<std::string> Record::BeginMap() {
    if (!IsTable()) throw std::logic_error("only a table can hold a map");
    BeginObject();
    std::vector<std::string> names;
    // In the document's order, which ordered_json keeps.
    for (const auto& member : cursor.Node().get_ref<Json::object_t&>()) names.push_back(member.first);
    return names;
}

std::size_t Record::BeginList(std::size_t size) {
    // All elements are made at once, as nulls, so that none moves while they are filled. When
    // reading, the size passed in is ignored and the list's own is returned.
    if (!isReading) cursor.Node() = Json::array_t(size);
    Require(cursor.Node().is_array(), "expected a list");
    return cursor.Node().size();
}

// False means that no step was added: the caller must neither read a value nor call Leave.
bool Record::EnterMember(std::string_view name) {
    const std::string key(name);
    // Asked first, as operator[] would add the missing member to the object being read.
    if (isReading && !cursor.Node().contains(key)) return false;
    Json& member = cursor.Node()[key];
    // Noted before the test for null, so that EndObject doesn't call a null member unknown.
    if (IsTable()) cursor.steps.back().membersRead.push_back(&member);
    // JSON has no infinity, and what was written as null in its place must not cost the whole record.
    if (isReading && member.is_null()) return false;
    cursor.steps.push_back({&member, std::string(name)});
    return true;
}

// The index must be below the size that BeginList gave; the step keeps it for the path of an
// error.
void Record::EnterElement(std::size_t index) { cursor.steps.push_back({&cursor.Node()[index], {}, index}); }

void Record::Leave() { cursor.steps.pop_back(); }

}  // namespace Engine
