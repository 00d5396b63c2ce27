/*
 * Turns pointer events and the interactable switch into a look: a tint, a grey state and a springy
 * squash. The pointer methods all go through SetPressed, which notes the time and the scale at the
 * change. Scale works out the present squash from those two and the clock each time Adjust asks,
 * so nothing is stepped from frame to frame. Tints are pushed instead: ShowState has to run
 * whenever the pressed or interactable state changes.
 */
#include "platform/ui/controls/Control.h"

#include "platform/assets/Authoring.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/PerRun.h"
#include "platform/ui/Label.h"

namespace Velmor {
namespace {

// The rates are for each second; the wobble is in radians.
constexpr float SquashRate = 35;
constexpr float SettleRate = 11;
constexpr float WobbleRate = 26;
constexpr float SettleSeconds = 0.6f;

} // namespace

void Control::Describe(Type<Control>& type) {
    type.Base<Widget>()
        .Field("interactable", &Control::m_interactable)
        .OptionalField("target", &Control::m_target)
        .Field("pressedTint", &Control::m_pressedTint)
        .Field("disabledTint", &Control::m_disabledTint)
        .Field("greyWhenDisabled", &Control::m_greyWhenDisabled)
        .Field("pressedScale", &Control::m_pressedScale)
        .Field("sound", &Control::m_sound);
}

Event<Control&>& Control::OnAnyClick() {
    static const PerRun<Event<Control&>> event;
    return *event;
}

bool Control::IsInteractable() const {
    // The walk starts at the control's own object, so a Group there counts too. A Group that is
    // disabled blocks nothing.
    for (Ptr<Transform> step = GetTransform(); step && m_interactable; step = step->Parent()) {
        if (const Handle<Group> group = step->Find<Group>(); group && group->IsEnabled() && !group->IsInteractable()) {
            return false;
        }
    }
    return m_interactable;
}

void Control::SetInteractable(bool interactable) {
    if (std::exchange(m_interactable, interactable) != interactable) {
        // Ends a press that is under way. ShowState must still follow, as SetPressed returns early
        // when the control was not held.
        SetPressed(false);
        ShowState();
    }
}

Handle<Graphic> Control::TargetGraphic() const {
    return m_target || !Owner() ? m_target : FindInChildren<Graphic>(Inactive::Include);
}

void Control::Adjust(Brush& brush) const {
    const float scale = Scale();
    if (scale == 1) {
        return;
    }
    const Vector3 middle = Area().PointToWorld({Area().CurrentRect().Center(), 0});
    // Squashes about the middle rather than the origin. The width gives half as much as the
    // height: a scale of 0.92 makes it 0.96 wide.
    const Matrix4 squash = glm::scale(glm::translate(Matrix4(), middle), {(1 + scale) / 2, scale, 1});
    brush.warp = brush.warp.value_or(Matrix4()) * glm::translate(squash, -middle);
}

void Control::OnPointerDown(const Touch&) {
    SetPressed(IsInteractable());
}

void Control::OnPointerHeld(const Touch&, bool inside) {
    // Sliding off the control lets it go, and sliding back presses it again.
    SetPressed(inside && IsInteractable());
}

void Control::OnPointerUp(const Touch&, bool clicked) {
    // The press ends first, so OnClicked finds the control already released.
    SetPressed(false);
    if (clicked && IsInteractable()) {
        OnClicked();
    }
}

void Control::OnDisable() {
    SetPressed(false);
    // With no change time, Scale counts the control as settled, so it does not wobble when it is
    // enabled again.
    m_changeTime.reset();
}

void Control::DropTints() {
    m_pressedTint = m_disabledTint = Color::White;
    m_greyWhenDisabled = false;
}

void Control::SetPressed(bool pressed) {
    if (pressed == m_pressed) {
        return;
    }
    // The quickest tap still springs back from half way.
    m_scaleAtChange = pressed ? Scale() : std::min(Scale(), (1 + m_pressedScale) / 2);
    // Scale reads the old time and the old state, so both may be replaced only after
    // m_scaleAtChange is worked out.
    m_changeTime = FrameTime::Now();
    m_pressed = pressed;
    ShowState();
}

void Control::ShowState() const {
    const bool grey = !m_interactable && m_greyWhenDisabled;
    const Handle<Graphic> target = TargetGraphic();
    if (target) {
        const Color inUse = m_pressed ? m_pressedTint : Color::White;
        target->SetStateLook(m_interactable ? inUse : m_disabledTint, grey);
    }
    // The words on a greyed face, edge and shadow too, are greyed with it.
    for (const Handle<Label>& label : FindAllInChildren<Label>(Inactive::Include)) {
        // The target already has its look; white here would wipe out its tint.
        if (label != target) {
            label->SetStateLook(Color::White, grey);
        }
    }
}

float Control::Scale() const {
    const float elapsed = m_changeTime ? FrameTime::Now() - *m_changeTime : SettleSeconds;
    if (m_pressed) {
        return m_pressedScale + (m_scaleAtChange - m_pressedScale) * std::exp(-SquashRate * elapsed);
    }
    if (elapsed >= SettleSeconds) {
        return 1;
    }
    // Begins at m_scaleAtChange, so there is no jump. From 0.96 it overshoots to about 1.011 after
    // 0.12 seconds; by SettleSeconds what is left is too small to see.
    return 1 + (m_scaleAtChange - 1) * std::exp(-SettleRate * elapsed) * std::cos(WobbleRate * elapsed);
}

} // namespace Velmor
