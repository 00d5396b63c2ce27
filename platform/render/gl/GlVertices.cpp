/*
 * Maps the C++ vertex structs onto the numbered attributes that the shaders read. Each pointer
 * call records the buffer that is bound at that moment, so the vertex array and its buffer must be
 * bound first. The lit layout comes in two parts: one sets the corner attributes and how the copy
 * attributes advance, the other points the copy attributes and can be repeated with another
 * offset.
 */
#include "platform/render/gl/GlVertices.h"

#include <GLES3/gl3.h>

#include "platform/render/DrawList.h"

namespace Velmor {
namespace {

using Vertex = DrawList::Vertex;

// The shader reads the rest of the ink and the slot as one attribute of four bytes.
constexpr size_t StyleOffset = offsetof(Vertex, ink) + offsetof(Ink, desaturation);
// The slot has to be the fourth byte of the attribute. A changed struct fails to compile here
// instead of feeding the shader wrong bytes.
static_assert(offsetof(Vertex, textureSlot) == StyleOffset + 3);

// Normalized bytes reach the shader as 0 to 1, so 255 becomes 1.0. Floats pass unchanged whatever
// the flag says.
void DescribeAttribute(GLuint location, GLint count, GLenum type, size_t offset, size_t stride = sizeof(Vertex),
                       bool normalized = true) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, normalized && type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                          BufferOffset(offset));
}

// Locations 4 to 15 belong to the copies. With the four of the corners that makes 16, the number
// that OpenGL ES 3 guarantees.
constexpr GLuint FirstInstanceAttribute = 4;
constexpr GLuint InstanceAttributeCount = 12;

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

void DescribeLitVertexLayout() {
    DescribeAttribute(0, 3, GL_FLOAT, offsetof(LitVertex, position), sizeof(LitVertex));
    DescribeAttribute(1, 3, GL_FLOAT, offsetof(LitVertex, normal), sizeof(LitVertex));
    DescribeAttribute(2, 2, GL_FLOAT, offsetof(LitVertex, uv), sizeof(LitVertex));
    DescribeAttribute(3, 4, GL_FLOAT, offsetof(LitVertex, color), sizeof(LitVertex));
    for (GLuint location = FirstInstanceAttribute; location < FirstInstanceAttribute + InstanceAttributeCount;
         ++location) {
        // A divisor of 1 moves the attribute on once per copy instead of once per corner. The
        // vertex array remembers it, so DescribeInstanceLayout need not set it again.
        glVertexAttribDivisor(location, 1);
    }
}

void DescribeInstanceLayout(size_t offset) {
    constexpr size_t Stride = sizeof(LitInstance);
    for (GLuint row = 0; row < 3; ++row) {
        DescribeAttribute(4 + row, 4, GL_FLOAT, offset + offsetof(LitInstance, rows) + row * sizeof(Vector4), Stride);
    }
    DescribeAttribute(7, 4, GL_UNSIGNED_BYTE, offset + offsetof(LitInstance, color), Stride);
    DescribeAttribute(8, 4, GL_UNSIGNED_BYTE, offset + offsetof(LitInstance, shadow), Stride);
    DescribeAttribute(9, 4, GL_UNSIGNED_BYTE, offset + offsetof(LitInstance, midtone), Stride);
    DescribeAttribute(10, 4, GL_UNSIGNED_BYTE, offset + offsetof(LitInstance, highlight), Stride);
    for (GLuint overlay = 0; overlay < 3; ++overlay) {
        DescribeAttribute(11 + overlay, 4, GL_UNSIGNED_BYTE,
                          offset + offsetof(LitInstance, overlays) + overlay * sizeof(LitInstance::overlays[0]),
                          Stride);
    }
    // These bytes are not normalized: a 2 arrives as 2.0, not as 2/255.
    DescribeAttribute(14, 4, GL_UNSIGNED_BYTE, offset + offsetof(LitInstance, channels), Stride, false);
    DescribeAttribute(15, 4, GL_FLOAT, offset + offsetof(LitInstance, uvRect), Stride);
}

} // namespace Velmor
