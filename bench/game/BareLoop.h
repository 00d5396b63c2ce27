#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/gl/GlObject.h"
#include "platform/render/gl/GlProgram.h"

namespace Velmor {

/// The least that GL needs for a recorded frame's triangles: buffers filled once, one mipmapped texture, and a shader
/// that only tints it. It has a state of its own, so it needs a context of its own, which must be current.
class BareLoop {
public:
    explicit BareLoop(DrawList list);

    void Draw() const;

private:
    DrawList m_list;
    GlProgram m_program;
    GlVertexArray m_layout;
    GlBuffer m_vertices;
    GlBuffer m_indices;
    GlTexture m_texture;
};

} // namespace Velmor
