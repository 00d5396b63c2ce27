#pragma once

#include <string>
#include <vector>

#include "core/Format.h"

namespace Velmor {

/// What "{0}", "{1}" and so on stand for in a text.
using TextArguments = std::vector<std::string>;

template <class... Args>
TextArguments MakeTextArguments(const Args&... args) {
    return {ToText(args)...};
}

inline TextArguments MakeTextArguments(const TextArguments& arguments) {
    return arguments;
}

/// Fills in the arguments. "{0:P0}" shows a fraction as whole percent. Throws FormatException if they do not fit.
std::string FormatText(std::string pattern, const TextArguments& arguments);

} // namespace Velmor
