#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Plain text, the same in every locale. Letters change case only within ASCII.
namespace Velmor {

/// Empty pieces are kept, so there is always at least one.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// What stands between the spaces.
std::vector<std::string_view> Words(std::string_view text);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

inline bool HasSubstring(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

/// For int, int64_t, float and double. Blanks around the number and a plus sign are allowed.
template <class Number>
std::optional<Number> TryParse(std::string_view text);

/// Throws FormatException.
template <class Number>
Number Parse(std::string_view text);

} // namespace Velmor
