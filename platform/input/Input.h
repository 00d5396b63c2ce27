#pragma once

#include "platform/input/ColliderPress.h"
#include "platform/input/UiPress.h"
#include "platform/scene/World.h"

namespace Velmor {

/// Takes in the player's fingers and keys at the start of each frame, and hands them to the interface and to colliders.
class Input final : public WorldSystem {
public:
    static void Describe(Type<Input>& type);

    /// The touches, wheel and back key of this frame, also while the interface is switched off.
    static const Pointers& Raw() { return Current().m_pointers; }

    /// Off, no widget hears of pointers, and a press that is under way ends without a click.
    static bool IsUiEnabled() { return Current().m_uiEnabled; }
    static void SetUiEnabled(bool enabled) { Current().m_uiEnabled = enabled; }

    /// Whether any touch, or that one, was over the interface when this frame began.
    static bool IsPointerOverUi() { return !Current().m_touchesOverUi.empty(); }
    static bool IsPointerOverUi(int touchId);
    /// The topmost object of the interface that stops a pointer there.
    static Handle<SceneObject> UiAt(Vector2 screenPoint);
    /// How many pixels a finger must move for a tap to become a drag.
    static float DragThreshold();

    /// Sends typing to that component, which is a PointerHandler, until something else is pressed. None ends it.
    static void GiveKeyboardTo(Handle<Component> handler);

    void OnHostEvent(const HostEvent& event) override { m_pointers.Push(event); }
    void OnPhase(FramePhase phase) override;

private:
    static Input& Current() { return World::System<Input>(); }

    void NoteTouchesOverUi();
    void HandOutTyping();
    void HandOutWheel() const;

    Pointers m_pointers;
    UiPress m_uiPress;
    ColliderPress m_colliderPress;
    std::vector<int> m_touchesOverUi;
    Handle<Component> m_keyboard;
    bool m_hasKeyboard = false;
    bool m_uiEnabled = true;
};

} // namespace Velmor
