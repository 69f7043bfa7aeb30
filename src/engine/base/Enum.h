#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// Names of scoped enumerations whose values run without gaps from 0 or from -1.
namespace Engine {

namespace Detail {

// Empty for a value without a name, which the compiler prints as a cast.
template <auto Value>
constexpr std::string_view ValueName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = "));
    text = text.substr(0, text.find_first_of(";]"));
    return text.find_last_of(":)") == text.rfind(':') ? text.substr(text.rfind(':') + 1) : "";
}

template <class E>
inline constexpr int kFirstValue = ValueName<static_cast<E>(-1)>().empty() ? 0 : -1;

template <class E, int Value = 0>
constexpr int EndValue() {
    if constexpr (ValueName<static_cast<E>(Value)>().empty()) {
        return Value;
    } else {
        return EndValue<E, Value + 1>();
    }
}

template <class E>
inline constexpr auto kNames = []<int... Index>(std::integer_sequence<int, Index...>) {
    return std::array<std::string_view, sizeof...(Index)>{
        ValueName<static_cast<E>(Index + kFirstValue<E>)>()...};
}
(std::make_integer_sequence<int, EndValue<E>() - kFirstValue<E>>());

}  // namespace Detail

// How many values there are from 0 on.
template <class E>
inline constexpr int kEnumCount = Detail::EndValue<E>();

template <class E>
constexpr bool IsEnumValue(long long value) {
    return value >= Detail::kFirstValue<E> && value < kEnumCount<E>;
}

// The values from 0 on, in order.
template <class E>
constexpr std::array<E, kEnumCount<E>> EnumValues() {
    std::array<E, kEnumCount<E>> values{};
    for (int i = 0; i < kEnumCount<E>; ++i) values[i] = static_cast<E>(i);
    return values;
}

// A value outside the enumeration is named by its number.
template <class E>
std::string EnumName(E value) {
    const int number = static_cast<int>(value);
    if (!IsEnumValue<E>(number)) return std::to_string(number);
    return std::string(Detail::kNames<E>[number - Detail::kFirstValue<E>]);
}

template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (int i = 0; i < std::ssize(Detail::kNames<E>); ++i) {
        if (Detail::kNames<E>[i] == name) return static_cast<E>(i + Detail::kFirstValue<E>);
    }
    return std::nullopt;
}

}  // namespace Engine
