/*
 * Cuts, trims, recases and parses text without consulting a locale. Split, Words and Trim return
 * views into the caller's text, which must outlive them, while the functions that change text
 * build new strings. Parse is TryParse with an exception in place of an empty result.
 */
#include "core/Text.h"

#include <charconv>
#include <cstdint>

#include <fmt/format.h>

#include "core/Errors.h"

namespace Velmor {
namespace {

// Shifts the 26 letters from `fromA` on and leaves other bytes alone: from 'A' to 'a', 'C' becomes
// 67 - 65 + 97 = 99, which is 'c'.
std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& letter : result) {
        if (letter >= fromA && letter < fromA + 26) {
            letter = static_cast<char>(letter - fromA + toA);
        }
    }
    return result;
}

} // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    pieces.reserve(4);
    for (size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest after the last separator, perhaps empty: "a,,b" gives "a", "" and "b", and "a,"
    // gives "a" and "".
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words = Split(text, ' ');
    // Runs of spaces leave empty pieces behind. Tabs and line breaks do not separate words.
    std::erase(words, "");
    return words;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string_view Trim(std::string_view text) {
    const auto isBlank = [](char letter) { return letter == ' ' || (letter >= '\t' && letter <= '\r'); };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 forever, so it leaves the text as it is. Inserted text
    // is not searched again: "aaa" with "aa" replaced by "b" gives "ba".
    for (size_t at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a minus sign but no plus. "+-5" keeps its plus and so fails, where
    // stripping it would yield -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Demanding that parsing stops at the end rejects "12x"; a number out of range sets `error`.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

template <class Number>
Number Parse(std::string_view text) {
    const std::optional<Number> number = TryParse<Number>(text);
    if (!number) {
        throw FormatException("Input string was not in a correct format.");
    }
    return *number;
}

// The templates are defined in this file, so other files can link only against the types
// instantiated here.
template std::optional<int> TryParse(std::string_view);
template std::optional<int64_t> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);
template int Parse(std::string_view);
template int64_t Parse(std::string_view);
template float Parse(std::string_view);
template double Parse(std::string_view);

} // namespace Velmor
