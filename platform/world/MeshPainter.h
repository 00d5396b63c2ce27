#pragma once

#include "platform/world/MeshRenderer.h"

namespace Velmor {

class Camera;

/// Knows the mesh renderers that are on, and adds those that a camera sees to its pass.
class MeshPainter {
public:
    static MeshPainter& Current();

    Roster<MeshRenderer>& Renderers() { return m_renderers; }

    /// Into the camera's pass, which has been begun; it finishes the pass's meshes.
    void Paint(DrawList& list, const Camera& camera);

private:
    Roster<MeshRenderer> m_renderers;
};

} // namespace Velmor
