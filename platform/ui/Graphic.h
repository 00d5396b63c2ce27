#pragma once

#include "platform/math/Color.h"
#include "platform/ui/Widget.h"

namespace Velmor {

/// A widget with a colour, which may stop pointers. Disabling it hides it, but not its children.
class Graphic : public Widget {
public:
    static void Describe(Type<Graphic>& type);

    Color GetColor() const { return m_color.value_or(Color::White); }
    void SetColor(Color color) { m_color = color; }
    void SetAlpha(float alpha) { m_color = GetColor().WithAlpha(alpha); }

    bool IsTouchable() const { return m_touchable; }
    void SetTouchable(bool touchable) { m_touchable = touchable; }
    bool Catches(Vector2 /*screenPoint*/) const override { return m_touchable; }

    /// For a control to show its state by, without disturbing the colour.
    void SetStateLook(Color tint, bool grey);

protected:
    explicit Graphic(bool touchable) : m_touchable(touchable) {}

    bool HasColor() const { return m_color.has_value(); }
    Color DrawnColor(float alpha) const { return GetColor() * m_stateTint * Color::White.WithAlpha(alpha); }
    bool IsGreyed() const { return m_greyed; }

private:
    std::optional<Color> m_color;
    bool m_touchable;
    Color m_stateTint;
    bool m_greyed = false;
};

/// An area that cannot be seen, but stops pointers.
class Touchable : public Graphic {
public:
    static void Describe(Type<Touchable>& type);

    Touchable() : Graphic(true) {}
};

} // namespace Velmor
