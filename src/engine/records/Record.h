#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Parse.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

class DateTime;

// JSON that doesn't parse, or a value that its record can't take.
class RecordError : public std::runtime_error {
public:
    explicit RecordError(const std::string& message, int line = 0)
        : std::runtime_error(message), line(line) {}

    int line;  // 0 when the message names the member instead
};

// Reads or writes a record as JSON. The record lists its fields once, for both directions:
//
//     void Fields(Engine::Record& record) { record.Field("level", level); }
//
// Members are written in that order, and one that the JSON lacks keeps its default. A record may
// also have OnBeforeSerialize() and OnAfterDeserialize(). Any other type becomes a possible field
// through a function `void Transfer(Engine::Record&, Type&)` in its own namespace. A table may
// also hold, as text, whatever has a ParseValue: colours and sprites, for instance.
class Record {
public:
    enum class Form {
        Save,   // enumerations as integers; unknown members are passed over
        Table,  // enumerations by name; an unknown member is a mistake
    };

    template <class T>
    static std::string ToJson(const T& value) {
        // Fields() serves for reading too, so it cannot be const.
        return Write(const_cast<T*>(&value), &Visit<T>);
    }

    // Throws RecordError, which may leave the value partly read.
    template <class T>
    static void FromJson(std::string_view json, T& value, Form form = Form::Save) {
        Read(json, form, &value, &Visit<T>);
    }

    template <class T>
    void Field(std::string_view name, T& value) {
        if (!EnterMember(name)) return;
        Value(value);
        Leave();
    }

    // Rejects the record being read unless the condition holds.
    void Require(bool condition, std::string_view why) const;

    bool IsReading() const { return isReading; }
    bool IsTable() const { return form == Form::Table; }

    // The value at the current place, for Transfer functions.
    void Value(bool& value);
    void Value(int& value);
    void Value(std::int64_t& value);
    void Value(float& value);
    void Value(double& value);
    void Value(std::string& value);

    template <class T>
    void Value(std::vector<T>& list) {
        const std::size_t size = BeginList(list.size());
        if (isReading) list = std::vector<T>(size);
        for (std::size_t i = 0; i < size; ++i) {
            EnterElement(i);
            if constexpr (std::is_same_v<T, bool>) {
                bool flag = list[i];
                Value(flag);
                list[i] = flag;
            } else {
                Value(list[i]);
            }
            Leave();
        }
    }

    template <class T>
    void Value(T& value) {
        if constexpr (std::is_enum_v<T>) {
            EnumValue(value);
        } else if constexpr (requires { value.Fields(*this); }) {
            RecordValue(value);
        } else if constexpr (requires { typename T::mapped_type; }) {
            MapValue(value);
        } else if constexpr (requires { Transfer(*this, value); }) {
            Transfer(*this, value);
        } else {
            ParseValue(TableText(), value);
        }
    }

private:
    struct Cursor;
    using Visitor = void (*)(Record&, void*);

    Record(Cursor& cursor, Form form, bool isReading) : cursor(cursor), form(form), isReading(isReading) {}

    template <class T>
    static void Visit(Record& record, void* value) {
        record.Value(*static_cast<T*>(value));
    }
    static std::string Write(void* value, Visitor visit);
    static void Read(std::string_view json, Form form, void* value, Visitor visit);

    template <class T>
    void RecordValue(T& value) {
        BeginObject();
        if constexpr (requires { value.OnBeforeSerialize(); }) {
            if (!isReading) value.OnBeforeSerialize();
        }
        value.Fields(*this);
        EndObject();
        if constexpr (requires { value.OnAfterDeserialize(); }) {
            if (isReading) value.OnAfterDeserialize();
        }
    }

    template <class E>
    void EnumValue(E& value) {
        if (IsTable()) {
            FromName(TableText(), value);
            return;
        }
        int number = static_cast<int>(value);
        Value(number);
        Require(IsEnumValue<E>(number), "not a value of its enumeration");
        value = static_cast<E>(number);
    }

    template <class Map>
    void MapValue(Map& map) {
        const std::vector<std::string> names = BeginMap();
        map.clear();
        for (const std::string& name : names) {
            typename Map::key_type key{};
            FromName(name, key);
            Field(name, map[key]);
        }
    }

    template <class E>
    void FromName(const std::string& name, E& value) const {
        const auto named = EnumFromName<E>(name);
        if (!named) RejectName(name);
        value = *named;
    }
    void FromName(const std::string& name, std::string& value) const { value = name; }
    void FromName(const std::string& name, int& value) const;
    [[noreturn]] void RejectName(const std::string& name) const;

    std::string TableText();
    void BeginObject();
    void EndObject();
    std::vector<std::string> BeginMap();
    std::size_t BeginList(std::size_t size);
    bool EnterMember(std::string_view name);
    void EnterElement(std::size_t index);
    void Leave();

    Cursor& cursor;
    Form form;
    bool isReading;
};

// {"x":1,"y":2}; a save also has "z", always 0.
void Transfer(Record& record, Vec2& point);
// Text: DateTime::kSaveFormat in a save, kReadableFormat in a table.
void Transfer(Record& record, DateTime& time);

}  // namespace Engine
