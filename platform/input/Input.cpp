/*
 * Once per frame, in the Input phase, advances the pointers, notes which touches are over the
 * interface, and then lets colliders, typing, the interface press and the wheel react in that
 * order. Colliders come before the check of the interface switch, so they still hear of touches
 * while it is off. Hit tests go through UiAt, which lays everything out first so that they see
 * current positions.
 */
#include "platform/input/Input.h"

#include "core/Lists.h"
#include "core/Type.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutSystem.h"
#include "platform/world/Display.h"

namespace Velmor {
namespace {

/// Of the screen's shorter side.
constexpr float DragThresholdPart = 0.015f;

} // namespace

void Input::Describe(Type<Input>& type) {
    type.Base<WorldSystem>();
}

bool Input::IsPointerOverUi(int touchId) {
    return Contains(Current().m_touchesOverUi, touchId);
}

Handle<SceneObject> Input::UiAt(Vector2 screenPoint) {
    World::System<LayoutSystem>().LayOutAll();
    const std::vector<Handle<Canvas>>& canvases = Display::Current().Canvases();
    // Runs backwards, so a later canvas in the list wins over an earlier one.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (const Handle<SceneObject> hit = (*canvas)->IsShown() ? (*canvas)->HitAt(screenPoint) : nullptr) {
            return hit;
        }
    }
    return nullptr;
}

float Input::DragThreshold() {
    const Vector2 screen = World::ScreenSize();
    // On a screen of 1920 by 1080 this gives 1080 * 0.015 = 16.2 pixels.
    return std::min(screen.x, screen.y) * DragThresholdPart;
}

void Input::GiveKeyboardTo(Handle<Component> handler) {
    Input& input = Current();
    const Handle<Component> before = std::exchange(input.m_keyboard, handler);
    // The host is told only when the keyboard goes from none to some handler or back; passing it
    // between two handlers leaves text input on.
    if (const bool wanted = static_cast<bool>(handler); std::exchange(input.m_hasKeyboard, wanted) != wanted) {
        World::GetHost().SetTextInput(wanted);
    }
    // The new holder is already stored, so an OnKeyboardLost that calls GiveKeyboardTo itself is
    // not overwritten afterwards.
    if (auto* loser = dynamic_cast<PointerHandler*>(before.Get()); loser && before != handler) {
        loser->OnKeyboardLost();
    }
}

void Input::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input) {
        return;
    }
    m_pointers.NextFrame();
    // Has to come before the interface press, which starts only on touches noted here.
    NoteTouchesOverUi();
    Guarded(this, [this] { m_colliderPress.Advance(m_pointers); });
    if (!m_uiEnabled) {
        m_uiPress.Cancel();
        return;
    }
    Guarded(this, [this] { HandOutTyping(); });
    m_uiPress.Advance(m_pointers);
    HandOutWheel();
}

void Input::NoteTouchesOverUi() {
    m_touchesOverUi.clear();
    for (const Touch& touch : m_pointers.Touches()) {
        if (UiAt(touch.position)) {
            m_touchesOverUi.push_back(touch.id);
        }
    }
}

void Input::HandOutTyping() {
    if (!m_keyboard) {
        return;
    }
    // Copied first, because consuming empties the list that the span looks into. After that
    // BackPressed is false too, so a back key that went to the keyboard's holder does nothing
    // else.
    const std::vector<HostEvent> typing(m_pointers.Typing().begin(), m_pointers.Typing().end());
    m_pointers.ConsumeTyping();
    for (const HostEvent& event : typing) {
        // Looked up anew for each event, since handling one may move the keyboard or switch its
        // holder off.
        if (PointerHandler* handler = RunningHandler(m_keyboard)) {
            handler->OnTyping(event);
        }
    }
    if (m_keyboard && m_pointers.WentDown()) {
        const Handle<SceneObject> hit = UiAt(m_pointers.Position());
        // A press within the holder's object keeps the keyboard. Any other drops it here, before
        // the interface press begins, so that a handler pressed in this same frame can take it.
        if (!hit || !hit->GetTransform()->IsWithin(*m_keyboard->GetTransform())) {
            GiveKeyboardTo(nullptr);
        }
    }
}

void Input::HandOutWheel() const {
    if (const float notches = m_pointers.Wheel(); notches != 0) {
        FindHandler(UiAt(m_pointers.WheelPosition()),
                    [notches](PointerHandler& handler) { return handler.OnWheel(notches); });
    }
}

} // namespace Velmor
