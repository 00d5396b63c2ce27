#pragma once

#include "client/merge/items/GridItemMB.h"
#include "client/merge/overlays/StatusOverlays.h"

namespace Velmor {

/// The view of an item that gives off others, with the bubble that shows what waits in it.
class YieldingItemMB : public GridItemMB, public IUICollectNotif {
public:
    static void Describe(Type<YieldingItemMB>& type);

    void RefreshCollectNotifSprite() override;

protected:
    virtual void ShowUICollectNotif();
    void HideUICollectNotif();
    /// Some of the yield has found no free tile.
    void ShowNoRoom();
    /// Counts the item's own tiles if it vanishes with the one item that waits in it.
    bool HasRoomForYield(bool vanishesWhenEmpty) const;

    Handle<GridItemUI_CollectNotif> m_collectNotif;
};

} // namespace Velmor
