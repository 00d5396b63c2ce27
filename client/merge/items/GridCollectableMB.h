#pragma once

#include "client/merge/items/GridItemMB.h"
#include "client/merge/overlays/EffectOverlays.h"
#include "client/merge/overlays/StatusOverlays.h"
#include "engine/data/board/grid/GridTile.h"
#include "engine/state/board/items/GridCollectable.h"
#include "engine/state/resources/WorkManager.h"

namespace Velmor {

/// Coins, gems, orbs or material on the board. A tap takes as much as the inventory holds.
class GridCollectableMB final : public GridItemMB {
public:
    static void Describe(Type<GridCollectableMB>& type);

    void Click(GridTileItems& gridTileItems, WorkManager& workerManager) override;
    void Collect();
    void DisplayAmountBubble(int currentAmount);

private:
    void OnStart() override;
    Ref<GridCollectable> Collectable() const { return Cast<GridCollectable>(m_gridItem); }
    /// For an item that cannot be merged, or not any longer.
    void ShowTapPrompt();
    void CollectOrAsk();
    void ShowAmountOfMaterial();

    Handle<GridItemUI_TapPrompt> m_tapPrompt;
    Handle<GridItemUI_AmountBubble> m_amountBubble;
};

} // namespace Velmor
