/*
 * Translates a guide's query into the button of a craft slot display and judges whether that
 * button may be pressed yet. All lookups by query go through GetDisplay, so finding a button,
 * fetching it and confirming it later follow the same rule. Nothing is remembered between calls,
 * which means that the answer follows the displays and the clock.
 */
#include "client/shop/crafting/CraftButtonSearchFilter.h"

#include "client/shop/crafting/CraftButton.h"
#include "client/shop/crafting/CraftSlotDisplay.h"
#include "core/Lists.h"
#include "core/Type.h"
#include "engine/base/TimeWrapper.h"
#include "engine/state/craft/CraftSlot.h"
#include "platform/assets/Authoring.h"

namespace Velmor {

void CraftButtonSearchFilter::Describe(Type<CraftButtonSearchFilter>& type) {
    type.Base<Component>().Field("m_target", &CraftButtonSearchFilter::m_target);
}

Handle<CraftSlotDisplay> CraftButtonSearchFilter::GetDisplay(std::string_view query, int index) const {
    if (!m_target) {
        return nullptr;
    }
    if (query == "READY") {
        const DateTime now = TimeWrapper::UtcNow();
        // The index plays no part here. A slot that finishes exactly now is found only once the
        // clock has moved on.
        return FirstOrDefault(m_target->GetAllCraftSlotDisplays(), [now](const Handle<CraftSlotDisplay>& display) {
            const Ref<CraftSlot>& slot = display->GetCraftSlot();
            return slot && !slot->Empty() && slot->completionTime < now;
        });
    }
    return m_target->GetCraftSlotDisplay(index);
}

bool CraftButtonSearchFilter::CanGetButton(std::string_view query, int index) const {
    return GetDisplay(query, index) != nullptr;
}

Handle<Button> CraftButtonSearchFilter::GetButton(std::string_view query, int index) const {
    const Handle<CraftSlotDisplay> display = GetDisplay(query, index);
    return display ? display->m_button : nullptr;
}

// The search is run again, so a button is dropped as soon as another display becomes the first
// finished one.
bool CraftButtonSearchFilter::CanStillUseButton(std::string_view query, int index, const Handle<Button>& button) const {
    const Handle<Button> found = GetButton(query, index);
    return found && found == button;
}

bool CraftButtonSearchFilter::IsButtonReadyForAction(const Handle<Button>& button) const {
    if (!m_target) {
        return true;
    }
    const Handle<CraftSlotDisplay> display =
        FirstOrDefault(m_target->GetAllCraftSlotDisplays(),
                       [&](const Handle<CraftSlotDisplay>& each) { return each->m_button == button; });
    // Buttons that belong to no display, or to one without a slot, have no craft to wait for and
    // count as ready.
    if (!display || !display->GetCraftSlot()) {
        return true;
    }
    return display->GetCraftSlot()->completionTime <= TimeWrapper::UtcNow();
}

} // namespace Velmor
