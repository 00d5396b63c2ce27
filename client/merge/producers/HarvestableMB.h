#pragma once

#include "client/merge/overlays/EffectOverlays.h"
#include "client/merge/overlays/StatusOverlays.h"
#include "client/merge/popups/GridItemPopupUI.h"
#include "client/merge/producers/TimedItemMB.h"
#include "engine/data/board/grid/GridTile.h"
#include "engine/state/board/SpeedUp.h"
#include "engine/state/board/items/Harvestable.h"
#include "engine/state/resources/WorkManager.h"

namespace Velmor {

class GridItemSpeedupBuyableScriptable;

/// What the scrapyard and the consumable farm share: a popup sends a worker, a countdown runs, and a tap collects.
class HarvestableMB : public TimedItemMB {
public:
    static void Describe(Type<HarvestableMB>& type);

    void Click(GridTileItems& gridTileItems, WorkManager& workManager) final;
    void CompleteUITimerCallback() final;
    void PurchaseGemSpeedup(IGemSpeedUp& gemSpeedUp, const GridItemSpeedupBuyableScriptable& buyable) final;
    void AfterAdSpeedUp() final;

protected:
    void OnStart() override;
    Ref<Harvestable> Item() const { return Cast<Harvestable>(m_gridItem); }
    /// Fills the popup, if there is one, and lets it start the harvest.
    void Offer(const Handle<GridItemPopupUI_Harvest>& popup, int harvestStep, int maxHarvestSteps);

    virtual void ShowUIChargeBarPopup() = 0;
    virtual void UpdateChargeBar() = 0;
    /// The start has been applied to the save, and is about to be sent.
    virtual void OnHarvestPredicted() {}
    /// The server has confirmed the start.
    virtual void OnHarvestStarted() {}
    /// Its own tiles count as room for the last of its yield.
    virtual bool LeavesRoom() const { return false; }

private:
    void OnInstantWorkDone() final;
    void StartHarvestFromUI();
    void CompleteHarvest();
    void OnCollected(const GridItemList& spawned);

    bool m_harvestCompleteSent = false;
};

/// A tree, a boulder or a wreck: it yields a few times, and then it is gone.
class ScrapyardMB final : public HarvestableMB {
public:
    static void Describe(Type<ScrapyardMB>& type);

private:
    void OnStart() override;
    void UpdateRelatedRendererMaterials(bool useDesaturate) override;
    void ShowUIChargeBarPopup() override;
    void UpdateChargeBar() override;
    void FinishForFree() override;
    void OnHarvestPredicted() override;
    bool OffersSpeedUp() const override;
    bool LeavesRoom() const override { return !Item()->OnDepleteSpawn() && Item()->LastCharge(); }
    void ShowObstacleVisuals();

    Handle<GridItemUI_Obstacle> m_obstacleVisuals;
};

/// A bush or a spent farm, which yields once.
class ConsumableFarmMB final : public HarvestableMB {
public:
    static void Describe(Type<ConsumableFarmMB>& type);

private:
    void OnStart() override;
    void ShowUIChargeBarPopup() override;
    void UpdateChargeBar() override;
    void FinishForFree() override;
    void OnHarvestStarted() override;
    void ShowFarmVisuals();

    Handle<GridItemUI_Farm> m_farmVisuals;
};

} // namespace Velmor
