/*
 * Chooses which enrolled mesh renderers a camera draws. Paint works out the view's planes once,
 * passes over renderers on layers the camera does not show or whose world box lies outside, and
 * lets the rest add themselves to the draw list before it closes the pass's meshes.
 */
#include "platform/world/MeshPainter.h"

#include "platform/scene/PerRun.h"
#include "platform/scene/Transform.h"
#include "platform/world/Camera.h"

namespace Velmor {
namespace {

/// The six planes of what the camera sees, pointing inwards, as (normal, offset).
std::array<Vector4, 6> ViewPlanes(const Matrix4& viewProjection) {
    // glm stores columns, so the transpose makes rows indexable. A point is in view where x, y and
    // z lie between -w and w, which gives one plane for each sum or difference.
    const Matrix4 rows = glm::transpose(viewProjection);
    std::array<Vector4, 6> planes{rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                                  rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    for (Vector4& plane : planes) {
        plane /= std::max(glm::length(Vector3(plane)), 1e-9f);
    }
    return planes;
}

bool IsInView(const std::array<Vector4, 6>& planes, const Box& box) {
    const Vector3 half = box.size / 2.0f;
    for (const Vector4& plane : planes) {
        // How far the box reaches along the normal. With normal (1, 0, 0), offset 5 and half width
        // 2, a centre at x = -6 gives -1, not below -2, and stays; at -8 it gives -3 and is out.
        const float reach = glm::dot(glm::abs(Vector3(plane)), half);
        if (glm::dot(Vector3(plane), box.center) + plane.w < -reach) {
            return false;
        }
    }
    return true;
}

} // namespace

MeshPainter& MeshPainter::Current() {
    static const PerRun<MeshPainter> painter;
    return *painter;
}

void MeshPainter::Paint(DrawList& list, const Camera& camera) {
    const std::array<Vector4, 6> planes = ViewPlanes(camera.ViewProjection());
    const Vector3 eye = camera.GetTransform()->Position();
    const Vector3 forward = camera.GetTransform()->Forward();
    const std::uint32_t shown = camera.CullingMask();
    for (const MeshRenderer* renderer : m_renderers.All()) {
        if ((renderer->LayerBit() & shown) != 0 && IsInView(planes, renderer->WorldBounds())) {
            renderer->Draw(list, eye, forward);
        }
    }
    list.FinishMeshes();
}

} // namespace Velmor
