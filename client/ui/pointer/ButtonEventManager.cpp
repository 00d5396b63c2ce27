/*
 * Swaps a button's click event for one that forwards to a list of overrides, and swaps the old
 * event back when that list is empty.
 */
#include "client/ui/pointer/ButtonEventManager.h"

namespace Velmor {

const ButtonEventManager::ButtonOverride& ButtonEventManager::OverrideOf(const Handle<Button>& button) {
    if (!m_buttonEventDict.contains(button)) {
        const Ref<ClickEvent> actions = MakeRef<ClickEvent>();
        const Ref<ClickEvent> click = MakeRef<ClickEvent>();
        // The lambda holds its own reference to the list, so the substitute click still works
        // after the map entry is gone.
        click->Add(nullptr, [actions] { actions->Invoke(); });
        m_buttonEventDict[button] = {actions, button->SwapClickEvent(click)};
    }
    return m_buttonEventDict.at(button);
}

void ButtonEventManager::RestoreIfUnused(const Handle<Button>& button) {
    // A copy, because the erase below destroys the entry while its previous click is still needed.
    const ButtonOverride entry = m_buttonEventDict.at(button);
    if (entry.m_actions->HasHandlers()) {
        return;
    }
    m_buttonEventDict.erase(button);
    if (button) {
        button->SwapClickEvent(entry.m_previous);
    }
}

} // namespace Velmor
