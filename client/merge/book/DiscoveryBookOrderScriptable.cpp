/*
 * Looks up the listed order of chains for a tab, and a chain's place within that order.
 */
#include "client/merge/book/DiscoveryBookOrderScriptable.h"

#include "core/Lists.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/Component.h"

namespace Velmor {

void TabOrderingList::Describe(Type<TabOrderingList>& type) {
    type.Field("m_tabType", &TabOrderingList::m_tabType).Field("m_tabOrdering", &TabOrderingList::m_tabOrdering);
}

// The first chain has index 0. One that is not listed gets 9999 instead of -1, so an ascending
// sort puts it behind the listed ones.
int TabOrderingList::GetOrderIndex(const std::string& mergeType) const {
    const int index = IndexOf(m_tabOrdering, mergeType);
    return index < 0 ? Unlisted : index;
}

void DiscoveryBookOrderScriptable::Describe(Type<DiscoveryBookOrderScriptable>& type) {
    type.Base<Component>().Field("m_tabOrderings", &DiscoveryBookOrderScriptable::m_tabOrderings);
}

// If two lists name the same tab, the first wins. The result points into m_tabOrderings and holds
// only while that vector is unchanged.
Ptr<const TabOrderingList> DiscoveryBookOrderScriptable::GetTabOrdering(DiscoveryBookTabType tabType) const {
    const auto ordering = std::ranges::find(m_tabOrderings, tabType, &TabOrderingList::m_tabType);
    return ordering == m_tabOrderings.end() ? nullptr : &*ordering;
}

} // namespace Velmor
