/*
 * Uploads a recorded frame in the constructor and leaves everything bound, so that Draw has only
 * to clear, set a matrix for each batch and issue its draw call. Draw binds nothing itself: it
 * relies on the program, vertex array, texture, viewport and blending that the constructor left in
 * the context.
 */
#include "bench/game/BareLoop.h"

#include "platform/render/gl/GlVertices.h"

namespace Velmor {
namespace {

constexpr int AtlasSide = 2048;

} // namespace

BareLoop::BareLoop(DrawList list)
    : m_list(std::move(list)),
      m_program(KETTLEWICK_BENCH_DIR "/game/bare.vert", KETTLEWICK_BENCH_DIR "/game/bare.frag") {
    m_program.Use();
    // Bound before the index buffer, because a vertex array remembers its index buffer.
    glBindVertexArray(m_layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices.Name());
    glBufferData(GL_ARRAY_BUFFER, m_list.Vertices().size_bytes(), m_list.Vertices().data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, m_list.Indices().size_bytes(), m_list.Indices().data(), GL_STATIC_DRAW);
    DescribeVertexLayout();

    const std::vector<std::uint32_t> pixels(AtlasSide * AtlasSide, 0x80808080);
    glBindTexture(GL_TEXTURE_2D, m_texture.Name());
    // Four levels, with sides of 2048, 1024, 512 and 256.
    glTexStorage2D(GL_TEXTURE_2D, 4, GL_RGBA8, AtlasSide, AtlasSide);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, AtlasSide, AtlasSide, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);

    glViewport(0, 0, m_list.ScreenSize().width, m_list.ScreenSize().height);
    glEnable(GL_BLEND);
    // For colours already multiplied by their alpha, as the grey texels above are: the source is
    // added in full.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void BareLoop::Draw() const {
    glClear(GL_COLOR_BUFFER_BIT);
    const GLint viewProjection = m_program.Uniform("u_viewProjection");
    for (const DrawList::Batch& batch : m_list.Batches()) {
        glUniformMatrix4fv(viewProjection, 1, GL_FALSE, &m_list.Passes()[batch.pass].viewProjection[0].x);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
    }
}

} // namespace Velmor
