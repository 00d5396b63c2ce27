#pragma once

#include "core/OrderedMap.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {

/// Replaces for a while what a button does. While it has overrides, a click runs these in order, and nothing else.
class ButtonEventManager {
public:
    template <std::derived_from<Object> Owner>
    void AddOverrideToButton(const Handle<Button>& button, Owner* owner, void (Owner::*action)()) {
        OverrideOf(button).m_actions->Add(owner, action);
    }
    /// The button gets its own click back with the last one.
    template <std::derived_from<Object> Owner>
    void RemoveOverrideFromButton(const Handle<Button>& button, Owner* owner, void (Owner::*action)()) {
        if (m_buttonEventDict.contains(button)) {
            OverrideOf(button).m_actions->Remove(owner, action);
            RestoreIfUnused(button);
        }
    }
    /// Restores no button: those of a scene that ends go with it.
    void ClearButtonDict() { m_buttonEventDict.clear(); }

private:
    struct ButtonOverride {
        Ref<ClickEvent> m_actions;
        Ref<ClickEvent> m_previous;
    };

    const ButtonOverride& OverrideOf(const Handle<Button>& button);
    void RestoreIfUnused(const Handle<Button>& button);

    OrderedMap<Handle<Button>, ButtonOverride> m_buttonEventDict;
};

} // namespace Velmor
