/*
 * Runs patterns through fmt with type-erased arguments, turning fmt's own exception into
 * FormatException; FormatList ends in the same function, so both fail alike.
 */
#include "core/Format.h"

#include <fmt/args.h>

namespace Velmor {

std::string Detail::Format(std::string_view pattern, fmt::format_args arguments) {
    try {
        return fmt::vformat(pattern, arguments);
    } catch (const fmt::format_error& error) {
        throw FormatException(fmt::format("Cannot format \"{}\": {}", pattern, error.what()));
    }
}

std::string FormatList(std::string_view pattern, std::span<const std::string> arguments) {
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const std::string& argument : arguments) {
        // The store copies a std::string but only refers to a string_view, so the text stays in
        // `arguments`.
        store.push_back(std::string_view(argument));
    }
    return Detail::Format(pattern, store);
}

} // namespace Velmor
