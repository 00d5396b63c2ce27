#pragma once

#include <string>
#include <string_view>

namespace Velmor {

/// Takes one character off the front of `text`, which must not be empty. A malformed byte reads as U+FFFD.
char32_t TakeUtf8Character(std::string_view& text);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

} // namespace Velmor
