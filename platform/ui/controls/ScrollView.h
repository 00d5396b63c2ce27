#pragma once

#include "platform/input/Momentum.h"
#include "platform/input/PointerHandler.h"
#include "platform/ui/Widget.h"

namespace Velmor {

/// A window onto its first child, which the player drags, throws or wheels about. That child is as large as it wants to
/// be along the axes that scroll, and never smaller than the view. A view that fits its content is as large as it too
/// along those axes, until a row or column has less room for it: then it scrolls. Content that is switched off takes no
/// room.
class ScrollView : public Widget, public PointerHandler {
public:
    static void Describe(Type<ScrollView>& type);

    Handle<UiRect> Content() const;
    bool ScrollsHorizontally() const { return m_horizontal; }
    bool ScrollsVertically() const { return m_vertical; }
    void SetHorizontal(bool scrolls) { SetForLayout(m_horizontal, scrolls); }
    void SetVertical(bool scrolls) { SetForLayout(m_vertical, scrolls); }

    /// (0, 1) is the top left of the content and (1, 0) its bottom right. It springs back from beyond those.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    void SetHorizontalPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
    void SetVerticalPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }
    /// The position that has a rectangle of the content at the top left of the view, or as near as it can come.
    Vector2 PositionShowing(const UiRect& item) const;

    /// That of the content, in the view's units a second.
    Vector2 Velocity() const { return m_momentum.velocity; }
    void SetVelocity(Vector2 velocity) { m_momentum.velocity = velocity; }
    void StopMovement();
    /// How far the content is beyond its ends, as a pull leaves it: negative below the top, positive above the bottom.
    Vector2 Overscroll() const { return m_shift - WithinEnds(m_shift); }

    /// With the normalised position, also when the content or the view changes size.
    Event<Vector2> OnScrolled;

    bool ClipsChildren() const override { return true; }
    bool Catches(Vector2 /*screenPoint*/) const override { return true; }
    std::optional<float> ContentWidth() const override;
    std::optional<float> ContentHeight(float width) const override;
    bool ArrangesChildren() const override { return true; }
    void Arrange(Vector2 size) override;

    PressClaim ClaimPress(const Touch& touch) override;
    void OnPointerDown(const Touch& touch) override;
    bool ClaimDrag(Vector2 movedPixels) override;
    void OnDrag(const Touch& touch) override;
    void OnDragEnd() override { m_pulledTo.reset(); }
    bool OnWheel(float notches) override;

protected:
    void OnDisable() override;

private:
    void LateUpdate() override;

    /// 1 along the axes that scroll, and 0 along the others.
    Vector2 Axes() const;
    Vector2 Slack() const;
    Vector2 WithinEnds(Vector2 shift) const;
    void ShiftTo(Vector2 shift);
    void PlaceContent() const;

    bool m_horizontal = false;
    bool m_vertical = true;
    bool m_elastic = true;
    bool m_fitsContent = false;

    Vector2 m_viewSize;
    Vector2 m_contentSize;
    /// Of the content's top left corner from the view's.
    Vector2 m_shift;
    /// During a drag, where the content would be if nothing held it back.
    std::optional<Vector2> m_pulledTo;
    Momentum m_momentum;
    Vector2 m_wheelLeft;
    /// The slack changed in the last layout, which moves the normalised position.
    bool m_resized = false;
};

} // namespace Velmor
