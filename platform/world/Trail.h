#pragma once

#include "platform/render/Sprite.h"
#include "platform/world/Drawable.h"
#include "platform/world/MaterialSlot.h"

namespace Velmor {

/// A ribbon along the way that its object has lately come, which narrows and fades toward its tail.
class Trail : public InWorld<Component> {
public:
    static void Describe(Type<Trail>& type);

    /// Call after moving the object by a jump.
    void Clear() { m_points.clear(); }
    void SetEmitting(bool emitting) { m_emitting = emitting; }
    /// How long a point of it lasts.
    float Seconds() const { return m_seconds; }
    void SetSeconds(float seconds) { m_seconds = seconds; }
    void SetColor(Color color) { m_color = color; }

protected:
    void OnDisable() override;
    std::optional<Rect> LocalBounds() const override;
    void DrawInWorld(DrawList& list) override;

private:
    struct Point {
        Vector3 position;
        float age;
    };

    void LateUpdate() override;

    /// Its right end is at the object.
    Ptr<const Sprite> m_sprite;
    MaterialSlot m_material;
    Color m_color;
    float m_width = 0.2f;
    float m_seconds = 0.4f;
    bool m_emitting = true;

    /// Oldest first.
    std::vector<Point> m_points;
    std::vector<MeshVertex> m_vertices;
    std::vector<std::uint16_t> m_indices;
};

} // namespace Velmor
