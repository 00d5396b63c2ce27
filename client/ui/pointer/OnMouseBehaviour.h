#pragma once

#include "core/time/DateTime.h"
#include "platform/input/PointerHandler.h"
#include "platform/scene/PerRun.h"
#include "platform/scene/Transform.h"

namespace Velmor {

/// An object of the world that the player can touch, through a Collider on it or below it. It turns the collider's
/// reports into presses, drags and releases, under the rules that all such objects share.
class OnMouseBehaviour : public Component, public ColliderHandler {
public:
    using MouseAction = Event<>;
    using MouseActionWithObject = Event<OnMouseBehaviour&>;

    static void Describe(Type<OnMouseBehaviour>& type);

    static bool BlockAllMouseBehaviours() { return s_run->blockAll; }
    static void SetBlockAllMouseBehaviours(bool block) { s_run->blockAll = block; }
    /// The object whose press was accepted last, until any press ends.
    static const Handle<OnMouseBehaviour>& LastSelected() { return s_run->lastSelected; }

    virtual bool CanInteract() const;
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    bool IsPressed() const { return m_isPressed; }
    /// Clearing it calls MouseCanceled, once for each press.
    void SetIsPressed(bool pressed);

    /// Carries out a press that has won its frame. Only for the queue.
    void ExecuteMouseDown();

    void OnColliderPressed() final;
    void OnColliderHeld() final;
    void OnColliderReleased() final;
    void OnColliderLeft() final;

    MouseAction MouseDownEvent;
    // The released events also follow a press that was cancelled or overridden, unless `m_requireIsPressedForMouseUp`.
    MouseAction MouseUpEvent;
    MouseActionWithObject MouseUpWithObjectEvent;
    MouseAction MouseDragEvent;
    MouseAction MouseExitEvent;
    /// While it has handlers, a press runs these and nothing else.
    MouseAction MouseDownOverrideEvent;

    /// The highest wins among the objects that are pressed in one frame.
    int m_priority = 0;
    /// It can be touched even while the interface is gated.
    bool m_whiteListedWhenStatesAreInvalid = false;

protected:
    virtual void MouseDown() {}
    virtual void MouseUp() {}
    /// In every frame of a held press.
    virtual void MouseDrag() {}
    virtual void MouseExit() {}
    virtual void IsPressedChanged() {}
    virtual void OnInteractabilityChanged() {}
    /// A press has ended in any way: after a normal release this follows MouseUp.
    virtual void MouseCanceled() {}

    bool m_requireIsPressedForMouseUp = false;
    bool m_cancelIsPressedOnMouseOverUI = false;
    /// Off, a drag only clears the pressed flag, without MouseCanceled.
    bool m_cancelIsPressedOnMouseDrag = true;
    float m_maxPixelDragBeforeCancel = 2;
    float m_maxSecondsBeforeDragCancel = 0.05f;
    /// How long it ignores the pointer after a press is released.
    float m_interactCooldown = 0.5f;
    DateTime m_pressTime;
    Vector2 m_pressPosition;

private:
    friend class OnMouseBehaviourQueue;

    struct Statics {
        bool blockAll = false;
        Handle<OnMouseBehaviour> lastSelected;
    };

    /// Whether the pointer is over the interface, which may also cancel the press.
    bool YieldsToInterface();
    bool HasBecomeDrag() const;
    void StartCooldown();

    bool m_interactable = true;
    float m_currentInteractCooldown = 0;
    bool m_isPressed = false;
    bool m_pressWasCanceled = false;

    static inline PerRun<Statics> s_run;
};

} // namespace Velmor
