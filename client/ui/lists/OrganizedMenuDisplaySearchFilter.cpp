/*
 * Lets a button be looked up by the place of its entry in a list, optionally only while the list
 * is on a given filter. CanGetButton comes first, since GetButton throws for a place beyond the
 * pool.
 */
#include "client/ui/lists/OrganizedMenuDisplaySearchFilter.h"

#include "platform/assets/Authoring.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {

void OrganizedMenuDisplaySearchFilter::Describe(Type<OrganizedMenuDisplaySearchFilter>& type) {
    type.Base<Component>().Field("m_target", &OrganizedMenuDisplaySearchFilter::m_target);
}

bool OrganizedMenuDisplaySearchFilter::CanGetButton(std::string_view query, int index) const {
    const Ptr<MenuFilterGroup<>> group = m_target->GetCurrentFilterGroup();
    // Without a current filter, only an empty query can succeed.
    const bool isOnFilter = group && group->CurrentFilter() && group->CurrentFilter()->ToString() == query;
    return m_target->DisplayIsShowing(index) && (query.empty() || isOnFilter);
}

Handle<Button> OrganizedMenuDisplaySearchFilter::GetButton(std::string_view /*query*/, int index) const {
    return m_target->GetDisplay(index)->FindInChildren<Button>();
}

bool OrganizedMenuDisplaySearchFilter::CanStillUseButton(std::string_view query, int index,
                                                         const Handle<Button>& button) const {
    // The entry may give another button by now, hence the comparison.
    return CanGetButton(query, index) && GetButton(query, index) == button;
}

} // namespace Velmor
