#pragma once

#include "platform/math/Color.h"
#include "platform/math/Ray.h"
#include "platform/math/Rect.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace Velmor {

/// Looks along its object's +z, and draws the world and then the canvases that name it, over the whole screen.
/// Screen points are pixels from the lower left and viewport points run from 0 to 1; the z of either is the distance in
/// front of the camera. An orthographic camera also draws what is behind it, but its rays start at its own plane.
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The camera that shows the world and was enabled last, even if it is switched off by now. It may be none.
    static Handle<Camera> Main();

    bool IsOrthographic() const { return !m_perspective; }
    /// Half the height of an orthographic view, in the world's units.
    float OrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size; }
    /// From bottom to top, in degrees.
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    /// Width over height.
    float Aspect() const;

    /// A camera of a higher order draws over one of a lower.
    int Order() const { return m_order; }
    bool ShowsWorld() const { return m_showsWorld; }
    /// False for a camera that films only meshes, which then spends nothing on the world's sprites.
    bool ShowsSprites() const { return m_showsSprites; }
    const std::optional<Color>& Background() const { return m_background; }
    void SetBackground(std::optional<Color> color) { m_background = color; }

    Vector3 WorldToViewport(Vector3 point) const;
    Vector3 WorldToScreen(Vector3 point) const;
    Vector3 ViewportToWorld(Vector3 point) const;
    Vector3 ScreenToWorld(Vector3 point) const;
    Ray ViewportRay(Vector2 point) const;
    Ray ScreenRay(Vector2 point) const;
    /// The upright box on the screen that holds a rectangle, which `transform` carries into the world.
    Rect ScreenRectOf(const Rect& rect, const Matrix4& transform) const;
    /// Where a screen point meets the x,y plane that `transform` carries into the world.
    std::optional<Vector2> ScreenToPlane(Vector2 point, const Matrix4& transform) const;
    Matrix4 ViewProjection() const;

    /// Draws what it sees now into a Texture::RenderTarget, whether it is switched on or not.
    void RenderTo(const TextureRef& target) const;

    /// The bits of the layers of renderers that it shows: all of them, unless the template names some.
    std::uint32_t CullingMask() const { return m_cullingBits; }
    void SetCullingMask(const std::vector<std::string>& layers);
    /// While it is set, the camera draws into it each frame instead of onto the screen, and is never the main camera.
    const TextureRef& TargetTexture() const { return m_target; }
    void SetTargetTexture(TextureRef target) { m_target = std::move(target); }

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Half the width and height of the view at that distance.
    Vector2 HalfView(float distance) const;

    bool m_perspective = false;
    float m_orthographicSize = 10;
    float m_fieldOfView = 60;
    float m_near = 0.3f;
    float m_far = 1000;
    int m_order = 0;
    bool m_showsWorld = true;
    bool m_showsSprites = true;
    std::optional<Color> m_background;
    std::vector<std::string> m_cullingMask;
    std::uint32_t m_cullingBits = ~std::uint32_t{0};
    /// A texture of this many pixels is made for it to draw into when it wakes.
    std::optional<Vector2> m_targetSize;
    TextureRef m_target;
};

} // namespace Velmor
