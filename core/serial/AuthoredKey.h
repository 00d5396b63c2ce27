#pragma once

#include <string>
#include <string_view>

namespace Velmor {

/// How content written by hand may spell a field, besides its exact name: without "m_", and with a small first letter.
std::string AuthoredKey(std::string_view fieldName);

} // namespace Velmor
