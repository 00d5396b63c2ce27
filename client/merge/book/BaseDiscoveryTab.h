#pragma once

#include <vector>

#include "client/merge/book/DiscoveryBookOrderScriptable.h"
#include "client/ui/windows/tabs/Tab.h"
#include "core/OrderedMap.h"
#include "platform/animation/Curve.h"
#include "platform/animation/Motion.h"
#include "platform/assets/AssetReference.h"
#include "platform/scene/Transform.h"

namespace Velmor {

class DiscoveryBookDisplay;
class GridItemData;
class ScrollView;
class UiRect;

/// A page of the discovery book: the cards of all chains of one kind. It opens at the first reward to claim.
class BaseDiscoveryTab final : public Tab {
public:
    static void Describe(Type<BaseDiscoveryTab>& type);

    void Setup(DiscoveryBookTabType tabType);
    void SetupMergeTypes();
    void UpdateDisplays();

    bool IsUnlocked() const override { return true; }
    bool HasNotification() const override;

    /// The next showing opens at this item's chain instead.
    Ptr<const GridItemData> m_startItem;

private:
    void OnShow(bool firstCall) override;
    void OnHide() override {}

    void SortDisplays();
    // These run before the page is active, so they take it as a handle and another object runs them.
    static Routine ScrollToDisplay(Handle<BaseDiscoveryTab> tab, int childIndex, Handle<UiRect> child);
    static Routine ScrollToDisplayInstant(Handle<BaseDiscoveryTab> tab, Handle<UiRect> child);
    float GetScrollTargetPos(const UiRect& child) const;

    AssetReference m_switchMenuTabSound;
    Handle<DiscoveryBookDisplay> m_displayTemplate;
    Handle<Transform> m_instanceParent;
    Handle<ScrollView> m_scrollRect;
    float m_scrollTime = 1;
    Curve m_scrollCurve;

    DiscoveryBookTabType m_tabType = DiscoveryBookTabType::Unset;
    std::vector<std::string> m_mergeTypes;
    OrderedMap<std::string, Handle<DiscoveryBookDisplay>> m_instantiatedMergeTypes;
};

} // namespace Velmor
