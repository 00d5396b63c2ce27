#pragma once

#include "platform/ui/UiRect.h"

namespace Velmor {

class DrawList;

/// What an object of the interface passes on to the drawing of all that is below it.
struct Brush {
    float alpha = 1;
    /// Moves what is drawn, in the world, without moving what can be touched.
    std::optional<Matrix4> warp;
    bool clipped = false;
};

/// A component that lives on a rectangle. It may draw, catch pointers, have a size of its own or arrange its children.
/// A subclass that overrides one of a widget's hooks calls the base's too.
class Widget : public Component {
public:
    static void Describe(Type<Widget>& type);

    /// Throws if the object has no rectangle.
    Handle<UiRect> GetRect() const { return &Area(); }
    const TypeInfo& TransformType() const override;

    /// Active, on a canvas that is shown, and neither faded out nor wholly clipped or off the screen.
    virtual bool IsShown() const;
    virtual Rect ScreenRect() const { return Area().ScreenRect(); }

    // What drawing, picking and layout ask of it.
    virtual void Adjust(Brush& /*brush*/) const {}
    virtual void Draw(DrawList& /*list*/, const Rect& /*rect*/, const Matrix4& /*transform*/, float /*alpha*/) const {}
    virtual bool ClipsChildren() const { return false; }
    /// True for a canvas, which is drawn and picked on its own and not with its parent.
    virtual bool IsSurface() const { return false; }
    /// Whether a pointer inside its rectangle stops here.
    virtual bool Catches(Vector2 /*screenPoint*/) const { return false; }
    virtual bool LetsPointersIn() const { return true; }
    virtual std::optional<float> ContentWidth() const { return std::nullopt; }
    virtual std::optional<float> ContentHeight(float /*width*/) const { return std::nullopt; }
    virtual bool ArrangesChildren() const { return false; }
    virtual void Arrange(Vector2 /*size*/) {}

protected:
    UiRect& Area() const;

    /// Sets a member that the layout depends on.
    template <class V>
    void SetForLayout(V& member, const V& value) {
        if (member != value) {
            member = value;
            MarkLayoutDirty();
        }
    }
    /// May be called while a template is still being read.
    void MarkLayoutDirty() const;
};

/// Holds other widgets, and can fade them or put them out of reach together.
class Group : public Widget {
public:
    static void Describe(Type<Group>& type);

    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = alpha; }
    /// Off, the controls inside are not interactable.
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    /// Off, pointers pass through everything inside.
    void SetCatchesPointers(bool catches) { m_catchesPointers = catches; }

    void Adjust(Brush& brush) const override { brush.alpha *= m_alpha; }
    bool ClipsChildren() const override { return m_clips; }
    bool LetsPointersIn() const override { return m_catchesPointers; }

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_catchesPointers = true;
    bool m_clips = false;
};

} // namespace Velmor
