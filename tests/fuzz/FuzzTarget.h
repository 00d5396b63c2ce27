#pragma once

#include <string_view>

namespace Velmor {

/// Each fuzzer defines this. It may let only a fault of ours escape as an exception.
void Fuzz(std::string_view input);

} // namespace Velmor
