#pragma once

#include <cstddef>
#include <functional>

namespace Velmor {

/// How often this thread asks for memory while it runs `work`.
size_t CountAllocations(const std::function<void()>& work);

} // namespace Velmor
