#pragma once

#include "platform/math/Color.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Component.h"

namespace Velmor {

/// The sun, which shines along its object's +z, and the sky, which colours the side away from it. Meshes are drawn in
/// the light that was enabled last; without one, in a sun from the upper left.
class Light : public Component {
public:
    static void Describe(Type<Light>& type);

    /// That of the light that was enabled last, for a camera at `eye`.
    static Lighting Current(Vector3 eye);

    Color SunColor() const { return m_color; }
    void SetSunColor(Color color) { m_color = color; }
    Color SkyColor() const { return m_sky; }
    void SetSkyColor(Color color) { m_sky = color; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Color m_color = Color::White;
    Color m_sky = Lighting().sky;
};

} // namespace Velmor
