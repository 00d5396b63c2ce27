#pragma once

#include <cstddef>

namespace Velmor {

/// GL takes an offset into a buffer in the guise of a pointer.
const void* BufferOffset(size_t bytes);

/// Tells the bound vertex array that the bound buffer holds the vertices of a DrawList: position, uv, colour and style.
void DescribeVertexLayout();

} // namespace Velmor
