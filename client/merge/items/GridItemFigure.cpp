/*
 * Moves an item's picture in two independent ways: an animator plays triggered states, and a
 * Motion shifts and tilts a child transform. The animator is enabled by Play and switched off by
 * Rest when a state ends. Lean and StandUp share one motion, so each discards the running one
 * first, and Pose records the strain from which StandUp returns.
 */
#include "client/merge/items/GridItemFigure.h"

#include "platform/animation/Animator.h"
#include "platform/assets/Authoring.h"

namespace Velmor {

void GridItemFigure::Describe(Type<GridItemFigure>& type) {
    type.Base<Component>()
        .Field("m_animator", &GridItemFigure::m_animator)
        .Field("m_leaning", &GridItemFigure::m_leaning)
        .Field("m_leanDistance", &GridItemFigure::m_leanDistance)
        .Field("m_leanDegrees", &GridItemFigure::m_leanDegrees)
        .Field("m_leanSeconds", &GridItemFigure::m_leanSeconds);
}

void GridItemFigure::Play(std::string_view trigger) {
    m_animator->SetTrigger(trigger);
    m_animator->SetEnabled(true);
}

void GridItemFigure::Lean(Vector2 direction) {
    // A length of 0.01 or less gives no usable direction. The replacement moves 0.08 along y at
    // the default distance of 0.2, and its x of 0 keeps the picture from tilting.
    m_direction = glm::length(direction) > 0.01f ? glm::normalize(direction) : Vector2(0, 0.4f);
    m_motion.Discard();
    m_motion = Motion::Start(this, m_leanSeconds, [this](float t) { Pose(t); })
                   .SetEase(Ease::OutQuad)
                   .SetLoops(Motion::Endless, LoopKind::BackAndForth);
}

void GridItemFigure::StandUp() {
    m_motion.Discard();
    if (m_strain != 0) {
        // The starting strain is captured by value because Pose overwrites m_strain on each step:
        // from 0.6 it passes 0.3 at half time and ends at 0.
        m_motion = Motion::Start(this, m_leanSeconds / 2, [this, from = m_strain](float t) { Pose(from * (1 - t)); });
    }
}

void GridItemFigure::OnWake() {
    m_animator->OnStateEnded.Add(this, &GridItemFigure::Rest);
}

void GridItemFigure::Rest() {
    m_animator->SetEnabled(false);
}

void GridItemFigure::Pose(float strain) {
    m_strain = strain;
    m_leaning->SetLocalPosition(Vector3(m_direction * m_leanDistance * strain, 0));
    // The minus sign tilts the picture toward the pull: straight to the right at full strain gives
    // -12 degrees by default, which is clockwise.
    m_leaning->SetLocalEulerAngles({0, 0, -m_direction.x * m_leanDegrees * strain});
}

} // namespace Velmor
