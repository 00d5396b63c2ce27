/*
 * Slides a rectangle from its start to its end value, or puts it straight at the end if its owner
 * is inactive. A play that interrupts another goes on from the present position.
 */
#include "client/ui/tweens/AnchoredMoveTween.h"

#include "core/ScopedValue.h"
#include "platform/assets/Authoring.h"

namespace Velmor {

void AnchoredMoveTween::Describe(Type<AnchoredMoveTween>& type) {
    DescribeValues(type)
        .OptionalField("m_rectTransform", &AnchoredMoveTween::m_rectTransform)
        .Field("m_flipDurationModifier", &AnchoredMoveTween::m_flipDurationModifier);
}

void AnchoredMoveTween::Play() {
    Vector2 from = StartValue();
    // With a duration of 2 and a modifier of 0.5, the way to the maximum takes 1 second and the
    // way back 2.
    float seconds = m_flipMinMax ? m_duration : m_duration * m_flipDurationModifier;
    if (IsPlaying()) {
        // Needed for the inactive branch too, where no new motion replaces the old one.
        Stop();
        from = RectTransform()->AnchoredPosition();
        // With 25 of 100 units left, a quarter of the time is used.
        seconds *= ShareOf(glm::distance(from, EndValue()), glm::distance(m_minVal, m_maxVal));
    }
    if (Owner()->IsActiveInHierarchy()) {
        Run(from, EndValue(), seconds);
    } else {
        Apply(EndValue());
    }
}

void AnchoredMoveTween::PlayFlipped() {
    // The flag matters only while `Play` runs, because `Run` copies both ends into the motion.
    const ScopedValue flipped(m_flipMinMax, !m_flipMinMax);
    Play();
}

Handle<UiRect> AnchoredMoveTween::RectTransform() const {
    return m_rectTransform ? m_rectTransform : Cast<UiRect>(GetTransform());
}

void AnchoredMoveTween::SetRectTransform() {
    m_rectTransform = Cast<UiRect>(GetTransform());
}

} // namespace Velmor
