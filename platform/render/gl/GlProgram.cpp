#include "platform/render/gl/GlProgram.h"

#include <array>
#include <string>

#include <fmt/format.h>

#include "core/Errors.h"
#include "core/Files.h"

namespace Velmor {
namespace {

std::string_view DriverText(GLenum name) {
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

/// Mesa's software renderer runs every branch of a shader, which makes a choice among samplers cost as much as reading
/// them all. In return it shades one triangle at a time, so the choice can be an index.
std::string Preamble() {
    const bool isSoftware =
        DriverText(GL_RENDERER).starts_with("llvmpipe") && DriverText(GL_VERSION).starts_with("OpenGL ES 3.2");
    return isSoftware ? "#version 320 es\n#define ONE_TRIANGLE_AT_A_TIME\n#line 1\n" : "#version 300 es\n#line 1\n";
}

[[noreturn]] void ThrowLog(PFNGLGETSHADERINFOLOGPROC getLog, GLuint object, const std::filesystem::path& file) {
    std::array<char, 2048> log{};
    getLog(object, log.size(), nullptr, log.data());
    throw FormatException(fmt::format("{}: {}", file.string(), log.data()));
}

} // namespace

GlProgram::GlProgram(const std::filesystem::path& vertexShader, const std::filesystem::path& fragmentShader)
    : GlProgram() {
    Attach(GL_VERTEX_SHADER, vertexShader);
    Attach(GL_FRAGMENT_SHADER, fragmentShader);
    glLinkProgram(m_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(m_name, GL_LINK_STATUS, &linked);
    if (!linked) {
        ThrowLog(glGetProgramInfoLog, m_name, fragmentShader);
    }
}

void GlProgram::Attach(GLenum stage, const std::filesystem::path& file) const {
    const std::string source = Preamble() + ReadWholeFile(file);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(m_name, shader);
    glDeleteShader(shader); // It lasts as long as the program that it is attached to.
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        ThrowLog(glGetShaderInfoLog, shader, file);
    }
}

} // namespace Velmor
