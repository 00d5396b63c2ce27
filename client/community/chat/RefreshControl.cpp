/*
 * Turns the scroll view's overscroll into one refresh request per pull, checked each frame in
 * LateUpdate.
 */
#include "client/community/chat/RefreshControl.h"

#include "platform/assets/Authoring.h"
#include "platform/ui/controls/ScrollView.h"

namespace Velmor {

void RefreshControl::Describe(Type<RefreshControl>& type) {
    type.Base<Component>()
        .Field("m_scrollView", &RefreshControl::m_scrollView)
        .Field("m_pullDistance", &RefreshControl::m_pullDistance)
        .OptionalField("m_busyMark", &RefreshControl::m_busyMark);
}

void RefreshControl::LateUpdate() {
    const float beyond = m_scrollView->Overscroll().y;
    if (m_busyMark && m_busyMark->IsActiveSelf() != m_refreshing) {
        m_busyMark->SetActive(m_refreshing);
    }
    // With a distance of 120, a pull fires at 120 and can fire again only after falling below 30.
    if (std::abs(beyond) < m_pullDistance / 4) {
        m_armed = true;
    }
    if (m_refreshing || !m_armed || std::abs(beyond) < m_pullDistance) {
        return;
    }
    const bool upper = beyond < 0;
    if (upper ? !m_canRefreshUpper : !m_canRefreshLower) {
        return;
    }
    // Both flags are set before the event, so a handler may call EndRefreshing at once without
    // being overwritten.
    m_armed = false;
    m_refreshing = true;
    (upper ? OnUpperRefresh : OnLowerRefresh).Raise();
}

} // namespace Velmor
