#pragma once

#include "platform/input/Pointers.h"

namespace Velmor {

enum class PressClaim {
    None,
    Take,
    /// Takes it even from a handler further down.
    Intercept,
};

/// What a component of the interface derives from to hear of pointers. A pointer is offered to the object that it
/// hits, and then to each one above it.
class PointerHandler {
public:
    virtual PressClaim ClaimPress(const Touch& /*touch*/) { return PressClaim::Take; }
    virtual void OnPointerDown(const Touch& /*touch*/) {}
    /// In every later frame of the press, moved or not.
    virtual void OnPointerHeld(const Touch& /*touch*/, bool /*inside*/) {}
    /// `clicked` is false if the pointer lifted elsewhere, or the press was taken away.
    virtual void OnPointerUp(const Touch& /*touch*/, bool /*clicked*/) {}

    /// Asked once the pointer has moved far enough. Whoever else has the press then loses it.
    virtual bool ClaimDrag(Vector2 /*movedPixels*/) { return false; }
    virtual void OnDrag(const Touch& /*touch*/) {}
    virtual void OnDragEnd() {}

    /// False passes it on upwards.
    virtual bool OnWheel(float /*notches*/) { return false; }

    // For the one that has the keyboard.
    virtual void OnTyping(const HostEvent& /*event*/) {}
    virtual void OnKeyboardLost() {}

protected:
    ~PointerHandler() = default;
};

/// What a component in the world derives from to hear of the first finger on a Collider of its own object, or of one
/// below it. It hears also under the interface, and while that is switched off.
class ColliderHandler {
public:
    virtual void OnColliderPressed() {}
    /// In every later frame of the press, moved or not.
    virtual void OnColliderHeld() {}
    /// Wherever the pointer is by then.
    virtual void OnColliderReleased() {}
    /// The held pointer has moved off the collider.
    virtual void OnColliderLeft() {}

protected:
    ~ColliderHandler() = default;
};

} // namespace Velmor
