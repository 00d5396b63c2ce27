#pragma once

#include <optional>
#include <span>

#include "platform/math/Rect.h"
#include "platform/math/Vectors.h"

namespace Velmor {

class Camera;
class SceneObject;
class Transform;

/// What the camera shows is kept clear of the interface that lies over it: the buttons, counters and strips of the
/// screen, and the screen's edge, past which nothing can be seen or touched. Bubbles, popups, markers and order cards
/// all ask here where they stand, and move, or have the camera move, by the shortest way into the clear. Places are
/// the screen's pixels, as the camera gives them.
namespace HudClearance {

/// Under a widget of the screen, or past its edge.
bool IsHidden(Vector2 onScreen);
/// How many of a grid of points over the area and a margin round it are hidden, or lie in one of the areas to `avoid`.
int HiddenPoints(const Rect& onScreen, std::span<const Rect> avoid = {});
/// The shortest shift of the area, at most `reach` pixels long, that hides none of its points; failing that, the one
/// within reach that hides fewest. Zero for an area that is clear already.
Vector2 ShiftIntoClear(const Rect& onScreen, float reach, std::span<const Rect> avoid = {});
/// Where the sprites below the object are seen; empty when it shows none.
Rect ScreenRectOf(const SceneObject& object, const Camera& camera);
/// The move of the world, on the plane through `at` that faces the camera, that is seen as that shift on the screen.
Vector3 WorldShiftOf(Vector2 shift, Vector3 at, const Camera& camera);

/// Keeps a marker of the world where a finger can reach it. Once a second while the camera rests, a marker that the
/// interface hides at its home moves the shortest way into the clear, no farther than its reach, and one whose home is
/// clear goes back there.
class Keeper {
public:
    /// `reach` is a share of the screen's smaller side.
    explicit Keeper(float reach) : m_reach(reach) {}

    void Keep(Transform& transform, float deltaSeconds);

private:
    float m_reach;
    std::optional<Vector3> m_home;
    Vector3 m_eye{0};
    float m_sinceChecked = 0;
};

} // namespace HudClearance

} // namespace Velmor
