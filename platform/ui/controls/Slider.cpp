/*
 * Converts between a value in a range and a place along a line, in both directions. A pointer goes
 * through OnPointerHeld and MoveTo to SetValue, and Arrange places the knob and the bar from
 * Fraction. Both directions keep half a knob free at each end, and they must agree, or the knob
 * would not sit under the pointer.
 */
#include "platform/ui/controls/Slider.h"

#include "platform/assets/Authoring.h"
#include "platform/math/Interpolation.h"

namespace Velmor {

void Slider::Describe(Type<Slider>& type) {
    type.Base<Control>()
        .Field("min", &Slider::m_min)
        .Field("max", &Slider::m_max)
        .Field("wholeNumbers", &Slider::m_wholeNumbers)
        .Property("value", &Slider::Value, &Slider::SetValueQuietly)
        .OptionalField("bar", &Slider::m_bar)
        .OptionalField("knob", &Slider::m_knob)
        .OptionalField("changed", &Slider::m_changed);
}

Slider::Slider() : Control(1) {
    // A slider that is not interactable serves as a progress bar, so it must not look disabled.
    DropTints();
}

void Slider::SetValue(float value) {
    const float before = m_value;
    SetValueQuietly(value);
    // Compares what was stored after rounding and clamping, so a drag within one whole step
    // announces nothing.
    if (m_value != before) {
        m_changed.Invoke();
        OnChanged.Raise(m_value);
    }
}

void Slider::SetValueQuietly(float value) {
    const float wanted = m_wholeNumbers ? std::round(value) : value;
    // The comparison is false for NaN, which therefore becomes the minimum.
    SetForLayout(m_value, wanted > m_min ? std::min(wanted, m_max) : m_min);
}

void Slider::SetRange(float min, float max) {
    SetForLayout(m_min, min);
    SetForLayout(m_max, max);
    // Brings the value into the new range and announces it if that moves it: 8 becomes 5 in a
    // range from 0 to 5.
    SetValue(m_value);
}

float Slider::Fraction() const {
    return InverseLerp(m_min, m_max, m_value);
}

PressClaim Slider::ClaimPress(const Touch&) {
    return IsInteractable() ? PressClaim::Take : PressClaim::None;
}

void Slider::OnPointerDown(const Touch& touch) {
    OnPointerHeld(touch, true);
}

void Slider::OnPointerHeld(const Touch& touch, bool) {
    // Passes true wherever the pointer is, so that the slider stays held when a drag strays off
    // it.
    Control::OnPointerHeld(touch, true);
    if (IsInteractable()) {
        MoveTo(touch.position);
    }
}

void Slider::Arrange(Vector2 size) {
    const auto centred = [size](const UiRect& part, float x, float width) {
        const float height = part.HasGivenSize(1) ? part.PreferredHeight(width) : size.y;
        // Heights count down from the top: a part 10 high in a slider of 40 runs from -25 to -15.
        return Rect{x, -(size.y + height) / 2, width, height};
    };
    const float knobWidth = KnobWidth();
    const float knobX = (size.x - knobWidth) * Fraction();
    if (m_knob) {
        m_knob->PlaceIn(centred(*m_knob, knobX, knobWidth));
    }
    if (m_bar) {
        const float least = m_bar->MinSize().x + m_bar->Margin().Total().x;
        // The bar ends under the middle of the knob. In a width of 200 with a knob of 20, one half
        // puts the knob at 90 and the bar's end at 100.
        const float width = m_knob ? knobX + knobWidth / 2 : Lerp(least, size.x, Fraction());
        m_bar->PlaceIn(centred(*m_bar, 0, Fraction() > 0 ? std::max(width, least) : 0));
    }
}

void Slider::MoveTo(Vector2 screenPoint) {
    if (const std::optional<Vector2> point = Area().ScreenToLocal(screenPoint)) {
        const Rect rect = Area().CurrentRect();
        const float inset = KnobWidth() / 2;
        // Undoes the knob's placing in Arrange: 100 from the left of that slider gives (100 - 10)
        // / 180, one half.
        SetValue(Lerp(m_min, m_max, InverseLerp(rect.x + inset, rect.XMax() - inset, point->x)));
    }
}

float Slider::KnobWidth() const {
    return m_knob ? m_knob->PreferredWidth() : 0;
}

} // namespace Velmor
