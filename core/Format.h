#pragma once

#include <optional>
#include <span>
#include <string>

#include <fmt/format.h>

#include "core/Enums.h"
#include "core/Pointers.h"

namespace Velmor {

namespace Detail {

std::string Format(std::string_view pattern, fmt::format_args arguments);

/// A value as fmt can print it.
template <class T>
decltype(auto) Printable(const T& value) {
    if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else if constexpr (NamedEnum<T>) {
        return Velmor::EnumName(value);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int64_t>(value);
    } else if constexpr (CheckedPointer<T> || requires { value.has_value(); }) {
        return value ? fmt::format("{}", Printable(*value)) : std::string();
    } else {
        return (value);
    }
}

} // namespace Detail

/// Fills "{0}", "{1:02}" and the like, in no locale. Floats print in their shortest form, enumerations by name, objects
/// by their `ToString()`, and an empty pointer or optional as nothing. A broken pattern throws FormatException.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return Detail::Format(pattern, fmt::make_format_args(Detail::Printable(args)...));
}

/// The same for arguments whose number is known only at run time.
std::string FormatList(std::string_view pattern, std::span<const std::string> arguments);

template <class T>
std::string ToText(const T& value) {
    return Format("{}", value);
}

} // namespace Velmor
