/*
 * Manages the bubble over an item that holds others, and checks the board for room before they
 * come out. The bubble is made the first time it is shown; refreshing or hiding it before then
 * does nothing.
 */
#include "client/merge/items/YieldingItemMB.h"

#include "client/merge/grid/Board.h"
#include "client/merge/grid/GridItemTemplates.h"
#include "engine/logic/board/MergeGridLogic.h"
#include "platform/assets/Authoring.h"

namespace Velmor {

void YieldingItemMB::Describe(Type<YieldingItemMB>& type) {
    type.Base<GridItemMB>();
}

void YieldingItemMB::RefreshCollectNotifSprite() {
    if (m_collectNotif) {
        m_collectNotif->SetSprite(GetUICollectNotifSprite());
    }
}

void YieldingItemMB::ShowUICollectNotif() {
    Provide(m_collectNotif, Templates().m_gridItemUI_CollectNotif).Show();
    RefreshCollectNotifSprite();
}

void YieldingItemMB::HideUICollectNotif() {
    if (m_collectNotif) {
        m_collectNotif->Hide();
    }
}

void YieldingItemMB::ShowNoRoom() {
    // This must come first, and an override must still fill m_collectNotif, because the next step
    // uses it unchecked.
    ShowUICollectNotif();
    m_collectNotif->SetErrorBubble(std::nullopt);
    Board::ShowGridFullTooltip();
}

bool YieldingItemMB::HasRoomForYield(bool vanishesWhenEmpty) const {
    // With one item waiting, the holder's own tiles are passed along as about to come free. With
    // two, or with no list, it stays and an empty list is passed.
    const bool vanishes = vanishesWhenEmpty && GetUnspawnedItems() && GetUnspawnedItems()->size() == 1;
    return !MergeGridLogic::IsGridFull(Board::LockedTiles(), Board::Items(),
                                       vanishes ? m_gridItem->gridTiles : GridTileList());
}

} // namespace Velmor
