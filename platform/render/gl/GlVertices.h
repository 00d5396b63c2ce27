#pragma once

#include <cstddef>

namespace Velmor {

/// GL takes an offset into a buffer in the guise of a pointer.
const void* BufferOffset(size_t bytes);

/// Tells the bound vertex array that the bound buffer holds the vertices of a DrawList: position, uv, colour and style.
void DescribeVertexLayout();

/// Tells the bound vertex array that the bound buffer holds the LitVertex corners of a mesh, and that each copy takes
/// its LitInstance from the attributes that DescribeInstanceLayout points.
void DescribeLitVertexLayout();
/// Points the bound vertex array's copy attributes at the bound buffer, from this many bytes into it.
void DescribeInstanceLayout(size_t offset);

} // namespace Velmor
