#pragma once

#include <utility>

#include <GLES3/gl3.h>

namespace Velmor {

/// Owns one named GL object. Its context must be current when it is made and when it goes.
template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() { Generate(1, &m_name); }
    GlObject(GlObject&& other) noexcept : m_name(std::exchange(other.m_name, 0)) {}
    ~GlObject() { Delete(1, &m_name); }

    GLuint Name() const { return m_name; }

private:
    GLuint m_name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

} // namespace Velmor
