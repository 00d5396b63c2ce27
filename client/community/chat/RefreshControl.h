#pragma once

#include "core/Event.h"
#include "platform/scene/Transform.h"

namespace Velmor {

class ScrollView;

/// Pulling a list beyond its top or its bottom asks for more at that end. Once asked, it waits for EndRefreshing and
/// for the finger to let the list go back before it asks again.
class RefreshControl final : public Component {
public:
    static void Describe(Type<RefreshControl>& type);

    void EndRefreshing() { m_refreshing = false; }
    bool IsRefreshing() const { return m_refreshing; }

    Event<> OnUpperRefresh;
    Event<> OnLowerRefresh;
    bool m_canRefreshUpper = true;
    bool m_canRefreshLower = true;

private:
    void LateUpdate() override;

    Handle<ScrollView> m_scrollView;
    /// How far beyond an end, in the view's units.
    float m_pullDistance = 120;
    /// Shown while a refresh runs.
    Handle<SceneObject> m_busyMark;

    bool m_refreshing = false;
    bool m_armed = true;
};

} // namespace Velmor
