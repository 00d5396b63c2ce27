/*
 * Gives a mansion its view on the board, built on BuildingMB: the overrides answer taps, other
 * items, timers and speed-ups, and the private steps run the harvest and its overlays. The
 * mansion's own state stays in the grid item behind m_gridItem, and Item() and IsRipe() read it
 * from there on each call. The fields added here are only handles to interface pieces.
 */
#pragma once

#include "client/merge/houses/BuildingMB.h"
#include "client/merge/items/GridItemMB.h"
#include "client/merge/overlays/GridItemUI.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/board/grid/GridTile.h"
#include "engine/state/board/items/Mansion.h"

namespace Velmor {

// Used here only by reference or as the parameter of a Handle, so declarations are enough; code
// that touches their members needs the full headers.
class GridItemSpeedupBuyableScriptable;
class GridItemUI_MansionInfoButton;
class GridItemUI_MansionLevelIndicator;
class IGemSpeedUp;
struct StartHarvestMansionResponse;
class WorkManager;

/// A mansion: built once, harvested in rounds with a rest between them, and fed with houses to rise in level.
class MansionMB final : public BuildingMB {
public:
    static void Describe(Type<MansionMB>& type);

    void Click(GridTileItems& gridTileItems, WorkManager& workManager) override;
    void AffectedByOtherItem(Handle<GridItemMB> other) override;
    void EnableObjectHiglight() override;
    void DisableObjectHiglight() override;
    void CompleteUITimerCallback() override;
    void PurchaseGemSpeedup(IGemSpeedUp& gemSpeedUp, const GridItemSpeedupBuyableScriptable& buyable) override;
    void AfterAdSpeedUp() override;

private:
    void OnStart() override;
    void FinishForFree() override;
    void OnFreeFinishAccepted() override;
    void OnInstantWorkDone() override;
    void ShowUICollectNotif() override;
    Ref<Mansion> Item() const { return Cast<Mansion>(m_gridItem); }
    // Measured against the UTC clock at the moment of the call, so the answer can change between
    // two calls with no event in between; ask again rather than keep it.
    bool IsRipe() const { return Item()->CanCompleteHarvest(TimeWrapper::UtcNow()); }

    /// The bubble or the countdown, whichever the harvest calls for.
    void ShowHarvest();
    void SetFreeParticle();
    void ShowLevelIndicator();
    void HideLevelIndicator();
    void ShowUIChargeBarPopup();
    void ShowUIRefreshPopup();
    void ShowRefreshPopup();
    void StartHarvestFromUI();
    void OnHarvestStarted(const StartHarvestMansionResponse& answer);
    void CompleteHarvest();
    void OnCollected(const GridItemList& spawned);

    Handle<GridItemUI_MansionInfoButton> m_infoUI;
    Handle<GridItemUI_MansionLevelIndicator> m_levelIndicator;
    Handle<GridItemUI> m_freeParticle;
};

} // namespace Velmor
