/*
 * Declares the view of a self-filling farm, which follows the farm's state by timer ticks and
 * needs no worker.
 */
#pragma once

#include "client/merge/overlays/EffectOverlays.h"
#include "client/merge/producers/TimedItemMB.h"
#include "engine/data/board/grid/GridTile.h"
#include "engine/state/board/SpeedUp.h"
#include "engine/state/board/items/ProductionFarm.h"
#include "engine/state/resources/WorkManager.h"
#include "platform/assets/AssetReference.h"

namespace Velmor {

struct CollectHarvestResponse;
class GridItemSpeedupBuyableScriptable;

/// A farm that fills by itself, batch after batch, until it is spent.
class ProductionFarmMB final : public TimedItemMB {
public:
    static void Describe(Type<ProductionFarmMB>& type);

    AssetReference SpriteReference() const override;
    void Click(GridTileItems& gridTileItems, WorkManager& workerManager) override;
    void PurchaseGemSpeedup(IGemSpeedUp& gemSpeedUp, const GridItemSpeedupBuyableScriptable& buyable) override;
    void AfterAdSpeedUp() override;

private:
    void OnStart() override;
    void FinishForFree() override;
    // Extends the base version with the sprite and harvest particles, and does nothing for a spent
    // farm.
    void ShowUICollectNotif() override;
    Ref<ProductionFarm> Farm() const { return Cast<ProductionFarm>(m_gridItem); }
    void ShowFarmVisuals();
    void StartTimer();
    // Subscribed by StartTimer, and removes itself once production has ended.
    void TimerTick();
    void UpdateChargeBar();
    void ShowUIRefreshPopup();
    // Passing false chooses the gem menu over the free finish; during a tutorial nothing opens.
    void OfferSpeedUp() { ClickUITimerCallback(false); }
    void CollectHarvest();
    void OnCollected(const CollectHarvestResponse& answer);

    // Filled in OnStart before other methods use it unchecked.
    Handle<GridItemUI_Farm> m_farmVisuals;
};

} // namespace Velmor
