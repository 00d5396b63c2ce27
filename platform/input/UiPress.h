#pragma once

#include "platform/input/PointerHandler.h"
#include "platform/scene/Component.h"

namespace Velmor {

/// Follows one finger on the interface from press to click or drag. There is one at a time, so that two fingers cannot
/// press two buttons at once.
class UiPress {
public:
    void Advance(const Pointers& pointers);
    /// Ends the press without a click.
    void Cancel();

private:
    void Begin(const Touch& touch);
    void LookForDrag();
    void Hold();
    void End(bool clicked);
    bool IsInside() const;

    std::optional<Touch> m_touch;
    Handle<SceneObject> m_hit;
    Handle<Component> m_pressed;
    Handle<Component> m_dragged;
};

/// The component as a handler; null unless it is one, and is active and enabled.
PointerHandler* RunningHandler(Ptr<Component> component);

/// The first handler on the object, or above it, that passes the test.
Handle<Component> FindHandler(Ptr<SceneObject> from, const std::function<bool(PointerHandler&)>& test);

} // namespace Velmor
