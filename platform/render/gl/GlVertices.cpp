#include "platform/render/gl/GlVertices.h"

#include <GLES3/gl3.h>

#include "platform/render/DrawList.h"

namespace Velmor {
namespace {

using Vertex = DrawList::Vertex;

// The shader reads the rest of the ink and the slot as one attribute of four bytes.
constexpr size_t StyleOffset = offsetof(Vertex, ink) + offsetof(Ink, desaturation);
static_assert(offsetof(Vertex, textureSlot) == StyleOffset + 3);

void DescribeAttribute(GLuint location, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), BufferOffset(offset));
}

} // namespace

const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

void DescribeVertexLayout() {
    DescribeAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, ink));
    DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, StyleOffset);
}

} // namespace Velmor
