/*
 * Moves a child about behind a window by one offset, m_shift, that dragging, momentum, the wheel
 * and the spring all share. Arrange measures the view and the content, and from their difference
 * Slack and WithinEnds give the range of the offset. During a drag OnDrag sets the offset and
 * feeds the momentum; at other times LateUpdate coasts, works off the wheel and springs back. They
 * and SetNormalizedPosition end in ShiftTo, which places the content and raises OnScrolled.
 */
#include "platform/ui/controls/ScrollView.h"

#include "platform/assets/Authoring.h"
#include "platform/scene/FrameTime.h"

namespace Velmor {
namespace {

// Rates are for each second, and lengths in the view's units.
constexpr float Friction = 3;
constexpr float FrictionBeyondEnds = 30;
constexpr float SpringRate = 12;
constexpr float WheelRate = 20;
constexpr float WheelStep = 160;
constexpr float RestSpeed = 8;
/// A touch on content that is faster than this stops it, and presses nothing.
constexpr float CatchSpeed = 150;
constexpr float NearEnough = 0.25f;

/// How far the content gives when it is pulled that far beyond an end.
Vector2 Give(Vector2 pull, Vector2 viewSize) {
    // The content can give by up to half the view. In a view of 400, a pull of 100 moves it 100 /
    // 2.5 = 40, and no pull moves it 200. The lower bound of 1 avoids dividing by zero in an empty
    // view.
    const Vector2 most = glm::max(viewSize, 1.0f) / 2.0f;
    return pull / (2.0f + glm::abs(pull) / most);
}

/// The part of the way that is still to go after a frame.
Vector2 Remainder(Vector2 way, float rate) {
    // The exponential makes the pace independent of the frame rate. It would never quite arrive,
    // so a rest within NearEnough becomes zero.
    const Vector2 rest = way * std::exp(-rate * FrameTime::Delta());
    return glm::length(rest) > NearEnough ? rest : Vector2();
}

} // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Base<Widget>()
        .Field("horizontal", &ScrollView::m_horizontal)
        .Field("vertical", &ScrollView::m_vertical)
        .Field("elastic", &ScrollView::m_elastic)
        .Field("fitContent", &ScrollView::m_fitsContent);
}

Handle<UiRect> ScrollView::Content() const {
    return GetTransform()->ChildCount() > 0 ? UiRect::Of(GetTransform()->Children().front()) : nullptr;
}

Vector2 ScrollView::NormalizedPosition() const {
    // Slack rests on sizes that Arrange sets, so a pending layout has to be done first.
    Area().RebuildLayout();
    const Vector2 slack = Slack();
    // With a slack of 300 and a shift of 75, y is 0.75. An axis without slack reports the left or
    // the top.
    return {slack.x > 0 ? -m_shift.x / slack.x : 0, slack.y > 0 ? 1 - m_shift.y / slack.y : 1};
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    Area().RebuildLayout();
    // What is left of a wheel step would carry the content on from the new position.
    m_wheelLeft = {};
    const Vector2 shift = Vector2(-position.x, 1 - position.y) * Slack();
    // The sum is finite only if both parts are, so one test keeps NaN and infinity out of m_shift.
    if (std::isfinite(shift.x + shift.y)) {
        ShiftTo(shift);
    }
}

Vector2 ScrollView::PositionShowing(const UiRect& item) const {
    const Vector3 corner = item.WorldCorners()[1];
    const Handle<UiRect> content = Content();
    const Vector2 fromTopLeft = Vector2(content->PointToLocal(corner)) - content->LocalRect().PointAt({0, 1});
    // The distance down is made positive, then divided by the slack: 120 of 300 gives 0.4, and so
    // y is 0.6. An item further down than the slack is clamped to the bottom. The lower bound
    // avoids dividing by zero.
    const Vector2 along =
        glm::clamp(Vector2(fromTopLeft.x, -fromTopLeft.y) / glm::max(Slack(), NearEnough), 0.0f, 1.0f);
    return {along.x, 1 - along.y};
}

void ScrollView::StopMovement() {
    m_momentum = {};
    m_wheelLeft = {};
}

std::optional<float> ScrollView::ContentWidth() const {
    const Handle<UiRect> content = Content();
    // No value means that the content does not decide the width, which is different from the 0 of
    // content that is switched off.
    if (!m_fitsContent || !m_horizontal || !content) {
        return std::nullopt;
    }
    if (!content->Owner()->IsActiveSelf()) {
        return 0;
    }
    return content->PreferredWidth() + content->Margin().Total().x;
}

std::optional<float> ScrollView::ContentHeight(float width) const {
    const Handle<UiRect> content = Content();
    if (!m_fitsContent || !m_vertical || !content) {
        return std::nullopt;
    }
    if (!content->Owner()->IsActiveSelf()) {
        return 0;
    }
    const Vector2 margins = content->Margin().Total();
    return content->PreferredHeight(width - margins.x) + margins.y;
}

void ScrollView::Arrange(Vector2 size) {
    const Handle<UiRect> content = Content();
    if (!content) {
        return;
    }
    const Vector2 margins = content->Margin().Total();
    const Vector2 slackBefore = Slack();
    // An axis that does not scroll keeps the view's size, and so has no slack. The others can only
    // grow from it, so slack is never negative, as the clamp in WithinEnds needs.
    m_viewSize = m_contentSize = size;
    if (m_horizontal) {
        m_contentSize.x = std::max(size.x, content->PreferredWidth() + margins.x);
    }
    if (m_vertical) {
        // Comes after the width, because the height is measured at the width that the content will
        // really have.
        m_contentSize.y = std::max(size.y, content->PreferredHeight(m_contentSize.x - margins.x) + margins.y);
    }
    if (Slack() != slackBefore) {
        m_resized = true;
        // A drag may hold the content beyond an end; the next OnDrag works out its place from the
        // new sizes.
        if (!m_pulledTo) {
            m_shift = WithinEnds(m_shift);
        }
    }
    // Needed even with the same slack, as both sizes may have changed by the same amount.
    PlaceContent();
}

PressClaim ScrollView::ClaimPress(const Touch&) {
    return glm::length(m_momentum.velocity) > CatchSpeed ? PressClaim::Intercept : PressClaim::Take;
}

void ScrollView::OnPointerDown(const Touch&) {
    StopMovement();
}

bool ScrollView::ClaimDrag(Vector2 movedPixels) {
    const bool sideways = std::abs(movedPixels.x) > std::abs(movedPixels.y);
    if (sideways ? m_horizontal : m_vertical) {
        return true;
    }
    // A drag that starts askew still scrolls, unless there is a view around this one for it.
    const Handle<Transform>& parent = GetTransform()->Parent();
    return (m_horizontal || m_vertical) && !(parent && parent->FindInParents<ScrollView>());
}

void ScrollView::OnDrag(const Touch& touch) {
    const std::optional<Vector2> now = Area().ScreenToLocal(touch.position);
    // Both points are converted, so that the movement is in the view's own units and not in
    // pixels.
    const std::optional<Vector2> before = Area().ScreenToLocal(touch.position - touch.delta);
    if (!now || !before) {
        return;
    }
    if (!m_pulledTo) {
        StopMovement();
        // Give halves a small pull, so doubling the overshoot about restores the pull behind it.
        // Content caught 10 beyond an end then hardly jumps.
        m_pulledTo = m_shift + (m_shift - WithinEnds(m_shift));
    }
    *m_pulledTo += (*now - *before) * Axes();
    const Vector2 held = WithinEnds(*m_pulledTo);
    if (!m_elastic) {
        // Forgets the pull beyond the end, so that the content follows at once when the drag turns
        // back.
        m_pulledTo = held;
    }
    const Vector2 shift = held + Give(*m_pulledTo - held, m_viewSize);
    // Measured before ShiftTo replaces m_shift, and from what is shown, so a throw starts at the
    // speed the player saw.
    m_momentum.Follow(shift - m_shift, FrameTime::Delta());
    ShiftTo(shift);
}

bool ScrollView::OnWheel(float notches) {
    const Vector2 slack = Slack();
    if (slack == Vector2()) {
        return false;
    }
    m_momentum = {};
    // The wheel works sideways only where there is nothing to scroll vertically.
    const Vector2 step = (slack.y > 0 ? Vector2(0, -notches) : Vector2(notches, 0)) * WheelStep;
    // Notches add up, but not past an end: at 250 of 300, a step of 160 leaves 50 to go.
    m_wheelLeft = WithinEnds(m_shift + m_wheelLeft + step) - m_shift;
    return true;
}

void ScrollView::OnDisable() {
    StopMovement();
    m_pulledTo.reset();
}

void ScrollView::LateUpdate() {
    // Not from within the layout, which those that listen may change.
    if (std::exchange(m_resized, false)) {
        OnScrolled.Raise(NormalizedPosition());
    }
    // Until the drag ends nothing else may move the content, even when it is held still beyond an
    // end.
    if (m_pulledTo) {
        return;
    }
    const float friction = m_shift == WithinEnds(m_shift) ? Friction : FrictionBeyondEnds;
    const Vector2 wheelLeft = Remainder(m_wheelLeft, WheelRate);
    // The wheel's share is what its remainder lost in this frame. At 60 frames a second, 160 falls
    // to about 115, so the content moves 45.
    const Vector2 moved = m_momentum.Coast(FrameTime::Delta(), friction, RestSpeed) + m_wheelLeft - wheelLeft;
    m_wheelLeft = wheelLeft;

    const Vector2 shift = m_shift + moved * Axes();
    const Vector2 held = WithinEnds(shift);
    if (!m_elastic && held != shift) {
        m_momentum = {};
    }
    // Only the part beyond the ends springs back; within them it is zero and the shift stays as it
    // is.
    ShiftTo(m_elastic ? held + Remainder(shift - held, SpringRate) : held);
}

Vector2 ScrollView::Axes() const {
    return {m_horizontal, m_vertical};
}

Vector2 ScrollView::Slack() const {
    return m_contentSize - m_viewSize;
}

Vector2 ScrollView::WithinEnds(Vector2 shift) const {
    const Vector2 slack = Slack();
    // Content moves left and up from its start: with a slack of 300, y is 0 at the top and 300 at
    // the bottom, while x is 0 at the left and -300 at the right.
    return glm::clamp(shift, {-slack.x, 0}, {0, slack.y});
}

void ScrollView::ShiftTo(Vector2 shift) {
    // The new shift is stored before anyone is told, so a listener that reads or sets the position
    // starts from it. An unchanged shift raises nothing.
    if (std::exchange(m_shift, shift) != shift) {
        PlaceContent();
        OnScrolled.Raise(NormalizedPosition());
    }
}

void ScrollView::PlaceContent() const {
    if (const Handle<UiRect> content = Content()) {
        // The rectangle starts at its lower edge, counted from the view's top. Content 700 high
        // with no shift runs from -700 to 0.
        content->PlaceIn({m_shift.x, m_shift.y - m_contentSize.y, m_contentSize.x, m_contentSize.y});
    }
}

} // namespace Velmor
