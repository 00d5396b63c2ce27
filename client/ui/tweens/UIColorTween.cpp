/*
 * Fades a graphic from its present colour towards the end value, taking time in proportion to the
 * difference in all four channels.
 */
#include "client/ui/tweens/UIColorTween.h"

#include "platform/assets/Authoring.h"

namespace Velmor {
namespace {

float Distance(Color a, Color b) {
    return glm::length(Vector4(a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a));
}

} // namespace

void UIColorTween::Describe(Type<UIColorTween>& type) {
    DescribeValues(type).OptionalField("m_img", &UIColorTween::m_img);
}

void UIColorTween::Play(float toModifier) {
    const Color current = Target()->GetColor();
    // From alpha 0 towards 1, a modifier of 0.5 ends at 0.5 and takes half of `m_duration`.
    const Color end = Lerp(current, EndValue(), toModifier);
    Run(current, end, m_duration * ShareOf(Distance(current, end), Distance(m_minVal, m_maxVal)));
}

} // namespace Velmor
