/*
 * Turns enumeration values into names and back, on plain numbers, so that the templates for all
 * enumerations share this code.
 */
#include "core/Enums.h"

#include <algorithm>

#include "core/Text.h"

namespace Velmor::Detail {

std::string EnumName(std::span<const Enumerator> enumerators, int64_t value, bool flags) {
    // Comes first, so that zero or a named combination gets its own name and not those of its
    // parts.
    if (const auto exact = std::ranges::find(enumerators, value, &Enumerator::value); exact != enumerators.end()) {
        return std::string(exact->name);
    }
    std::vector<std::string> names;
    int64_t unnamed = value;
    for (const Enumerator& flag : enumerators) {
        // Zero would match any value. With A = 1 and B = 2, 3 gives "A, B", while 5 leaves bit 4
        // unnamed and is written "5".
        if (flags && flag.value != 0 && (unnamed & flag.value) == flag.value) {
            names.emplace_back(flag.name);
            unnamed &= ~flag.value;
        }
    }
    return unnamed == 0 && !names.empty() ? Join(names, ", ") : std::to_string(value);
}

std::optional<int64_t> ParseEnum(std::span<const Enumerator> enumerators, std::string_view text, bool flags) {
    if (const std::optional<int> number = TryParse<int>(text)) {
        return *number;
    }
    int64_t value = 0;
    for (const std::string_view name : flags ? Split(text, ',') : std::vector{text}) {
        const auto match = std::ranges::find(enumerators, Trim(name), &Enumerator::name);
        // One unknown name rejects the whole text.
        if (match == enumerators.end()) {
            return std::nullopt;
        }
        value |= match->value;
    }
    return value;
}

} // namespace Velmor::Detail
