#pragma once

#include <filesystem>

#include <GLES3/gl3.h>

namespace Velmor {

/// A linked pair of shaders. Their sources are GLSL ES 3.00, without the line that says so.
class GlProgram {
public:
    /// Throws IOException if a source is missing, and FormatException with the compiler's message if it is wrong.
    GlProgram(const std::filesystem::path& vertexShader, const std::filesystem::path& fragmentShader);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram() { glDeleteProgram(m_name); }

    void Use() const { glUseProgram(m_name); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(m_name, name); }

private:
    GlProgram() : m_name(glCreateProgram()) {}

    void Attach(GLenum stage, const std::filesystem::path& file) const;

    GLuint m_name;
};

} // namespace Velmor
