/*
 * Records where its object has been and draws that path as a strip of quads. LateUpdate ages the
 * points, adds one at the object when it has moved far enough, and drops those past their time.
 * DrawInWorld rebuilds the mesh from the points that are left, with age setting width, opacity and
 * place along the sprite.
 */
#include "platform/world/Trail.h"

#include "platform/assets/Authoring.h"
#include "platform/scene/FrameTime.h"

namespace Velmor {
namespace {

// At two vertices a point, the indices reach 511 at most, well within 16 bits.
constexpr size_t MostPoints = 256;
/// Of the trail's width.
constexpr float ShortestStep = 0.1f;

} // namespace

void Trail::Describe(Type<Trail>& type) {
    type.Base<Component>()
        .OptionalField("sprite", &Trail::m_sprite)
        .Property(
            "material", [](const Trail& trail) { return trail.m_material.Shared(); },
            [](Trail& trail, Ref<Material> material) { trail.m_material.Share(std::move(material)); })
        .Field("color", &Trail::m_color)
        .Field("width", &Trail::m_width)
        .Field("seconds", &Trail::m_seconds)
        .Field("emitting", &Trail::m_emitting);
    DescribeSorting(type);
}

void Trail::OnDisable() {
    InWorld::OnDisable();
    Clear();
}

std::optional<Rect> Trail::LocalBounds() const {
    // The empty rect makes WorldPainter skip the trail, while no bounds make it draw without a
    // view test. DrawInWorld relies on this: with no points, its size() - 1 would wrap around.
    return m_points.size() < 2 ? std::optional(Rect()) : std::nullopt;
}

void Trail::DrawInWorld(DrawList& list) {
    const Sprite& sprite = m_sprite ? *m_sprite : Sprite::Plain();
    m_vertices.clear();
    m_indices.clear();
    const size_t last = m_points.size() - 1;
    for (size_t index = 0; index <= last; ++index) {
        const Point& point = m_points[index];
        // From the point before to the point after, so that neighbouring quads share an edge at a
        // bend.
        const Vector2 along =
            m_points[std::min(index + 1, last)].position - m_points[index > 0 ? index - 1 : 0].position;
        // At 0.1 s of 0.4 this is 0.75, so a width of 0.2 gives 0.075 to each side.
        const float youth = 1 - point.age / m_seconds;
        const Vector3 side =
            Vector3(-along.y, along.x, 0) / std::max(glm::length(along), 1e-6f) * m_width * youth / 2.0f;
        const Color color = Color::White.WithAlpha(youth);
        m_vertices.push_back({point.position - side, sprite.uv.PointAt({youth, 0}), color});
        m_vertices.push_back({point.position + side, sprite.uv.PointAt({youth, 1}), color});
        if (index < last) {
            // Point 3 owns vertices 6 and 7, and its quad is the triangles 6, 7, 8 and 7, 9, 8.
            for (const size_t corner : {0, 1, 2, 1, 3, 2}) {
                m_indices.push_back(static_cast<std::uint16_t>(index * 2 + corner));
            }
        }
    }
    list.AddMesh(sprite.texture, m_vertices, m_indices, Matrix4(), m_color, m_material.Get());
}

void Trail::LateUpdate() {
    for (Point& point : m_points) {
        point.age += FrameTime::Delta();
    }
    const Vector3 here = GetTransform()->Position();
    if (m_emitting && (m_points.empty() || glm::distance(here, m_points.back().position) > m_width * ShortestStep)) {
        m_points.push_back({here, 0});
    }
    std::erase_if(m_points, [this](const Point& point) { return !(point.age < m_seconds); });
    if (m_points.size() > MostPoints) {
        // One is enough, since a frame adds at most one point.
        m_points.erase(m_points.begin());
    }
}

} // namespace Velmor
