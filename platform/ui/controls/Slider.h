#pragma once

#include "platform/scene/Calls.h"
#include "platform/ui/controls/Control.h"

namespace Velmor {

/// A value along a line from left to right. Not interactable, it is a progress bar.
class Slider : public Control {
public:
    static void Describe(Type<Slider>& type);

    Slider();

    float Value() const { return m_value; }
    /// It is kept within the range.
    void SetValue(float value);
    void SetValueQuietly(float value);
    float MinValue() const { return m_min; }
    float MaxValue() const { return m_max; }
    void SetRange(float min, float max);
    /// From 0 to 1.
    float Fraction() const;

    Event<float> OnChanged;

    bool Catches(Vector2 /*screenPoint*/) const override { return IsInteractable(); }
    PressClaim ClaimPress(const Touch& touch) override;
    void OnPointerDown(const Touch& touch) override;
    void OnPointerHeld(const Touch& touch, bool inside) override;
    bool ClaimDrag(Vector2 /*movedPixels*/) override { return IsInteractable(); }

    bool ArrangesChildren() const override { return true; }
    void Arrange(Vector2 size) override;

private:
    void MoveTo(Vector2 screenPoint);
    float KnobWidth() const;

    float m_value = 0;
    float m_min = 0;
    float m_max = 1;
    bool m_wholeNumbers = false;
    /// Children of the slider. The bar is never narrower than its minimum size, and is hidden at the least value.
    Handle<UiRect> m_bar;
    Handle<UiRect> m_knob;
    Calls m_changed;
};

} // namespace Velmor
