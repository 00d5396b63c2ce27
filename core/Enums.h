#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>

// An enumeration gets its names from BOOST_DESCRIBE_ENUM (or BOOST_DESCRIBE_NESTED_ENUM) beside its declaration.
namespace Velmor {

struct Enumerator {
    std::string_view name;
    int64_t value;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && boost::describe::has_describe_enumerators<E>::value;

/// An enumeration becomes a set of bits by declaring `void IsFlags(TheEnum);` beside it.
template <class E>
concept FlagsEnum = std::is_enum_v<E> && requires(E value) { IsFlags(value); };

namespace Detail {

template <template <class...> class List, class... Entry>
constexpr auto EnumeratorsOf(List<Entry...>) {
    return std::array{Enumerator{Entry::name, static_cast<int64_t>(Entry::value)}...};
}
template <template <class...> class List, class... Entry>
constexpr auto ValuesOf(List<Entry...>) {
    return std::array{Entry::value...};
}

std::string EnumName(std::span<const Enumerator> enumerators, int64_t value, bool flags);
std::optional<int64_t> ParseEnum(std::span<const Enumerator> enumerators, std::string_view text, bool flags);

} // namespace Detail

template <NamedEnum E>
inline constexpr auto Enumerators = Detail::EnumeratorsOf(boost::describe::describe_enumerators<E>());

/// Every value of E, in the order of declaration.
template <NamedEnum E>
inline constexpr auto EnumValues = Detail::ValuesOf(boost::describe::describe_enumerators<E>());

/// The value's name, "A, B" for several flags, or the number of a value that has no name.
template <NamedEnum E>
std::string EnumName(E value) {
    return Detail::EnumName(Enumerators<E>, static_cast<int64_t>(value), FlagsEnum<E>);
}

/// Reads what EnumName writes.
template <NamedEnum E>
std::optional<E> TryParseEnum(std::string_view text) {
    const std::optional<int64_t> value = Detail::ParseEnum(Enumerators<E>, text, FlagsEnum<E>);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <FlagsEnum E>
constexpr E operator|(E a, E b) {
    return static_cast<E>(static_cast<int64_t>(a) | static_cast<int64_t>(b));
}
template <FlagsEnum E>
constexpr E operator&(E a, E b) {
    return static_cast<E>(static_cast<int64_t>(a) & static_cast<int64_t>(b));
}
template <FlagsEnum E>
constexpr E operator~(E a) {
    return static_cast<E>(~static_cast<int64_t>(a));
}
template <FlagsEnum E>
constexpr E& operator|=(E& a, E b) {
    return a = a | b;
}
template <FlagsEnum E>
constexpr E& operator&=(E& a, E b) {
    return a = a & b;
}
/// Whether every bit of `flags` is set.
template <FlagsEnum E>
constexpr bool HasFlag(E value, E flags) {
    return (value & flags) == flags;
}
template <FlagsEnum E>
constexpr bool HasAnyFlag(E value, E flags) {
    return (value & flags) != E{};
}

} // namespace Velmor
