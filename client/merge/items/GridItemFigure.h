#pragma once

#include "platform/animation/Motion.h"
#include "platform/scene/Transform.h"

namespace Velmor {

class Animator;

/// The body language of an item's picture: it squashes, hops and leans. At rest it costs nothing in a frame.
class GridItemFigure final : public Component {
public:
    static void Describe(Type<GridItemFigure>& type);

    void Play(std::string_view trigger);
    /// Tugs that way again and again; without a direction it bobs in place.
    void Lean(Vector2 direction);
    void StandUp();

private:
    void OnWake() override;
    void Rest();
    void Pose(float strain);

    Handle<Animator> m_animator;
    Handle<Transform> m_leaning;
    float m_leanDistance = 0.2f;
    float m_leanDegrees = 12;
    float m_leanSeconds = 0.3f;

    Vector2 m_direction;
    float m_strain = 0;
    Motion m_motion;
};

} // namespace Velmor
