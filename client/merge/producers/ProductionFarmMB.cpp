/*
 * Shows a farm that produces without a worker. While a batch is in production the view listens to
 * Timer::OnTimerTick and asks the farm whether it is done; then it stops listening and shows the
 * collect sign. A tap collects through the server or, if nothing can be collected, opens a popup
 * that offers a speed-up. The answer to a collection either starts the next wait, reports missing
 * room or removes the spent farm.
 */
#include "client/merge/producers/ProductionFarmMB.h"

#include "client/designdata/board/ProducerScriptables.h"
#include "client/frame/input/EventSystemController.h"
#include "client/frame/time/Timer.h"
#include "client/merge/grid/Board.h"
#include "client/merge/grid/GridItemManager.h"
#include "client/merge/grid/GridItemTemplates.h"
#include "client/merge/items/GridItemMB.h"
#include "client/merge/items/GridItemViewKind.h"
#include "client/merge/popups/GridItemPopupUI.h"
#include "client/merge/popups/GridItemPopupUIHolder.h"
#include "client/server/wrappers/BoardValidation.h"
#include "client/ui/sound/SoundManager.h"
#include "engine/data/board/items/ProducerData.h"
#include "engine/logic/board/ProductionFarmLogic.h"
#include "engine/protocol/responses/MergeMapResponses.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "platform/assets/Authoring.h"
#include "platform/world/SpriteRenderer.h"

namespace Velmor {
namespace {

const GridItemViewKind Kind(ProductionFarmData::ProductionFarmCreatedEvent, TypeOf<ProductionFarmMB>);

} // namespace

void ProductionFarmMB::Describe(Type<ProductionFarmMB>& type) {
    type.Base<TimedItemMB>();
}

// The sprite depends on whether a batch is in production, so SetSprite is called again where that
// changes: in ShowUICollectNotif and after a collection.
AssetReference ProductionFarmMB::SpriteReference() const {
    const ProductionFarmScriptable& asset = *ProductionFarmScriptable::Of(Farm()->ProductionFarmData());
    return Farm()->IsProducingHarvest() ? asset.m_spriteRechargeState : asset.m_spriteRef;
}

void ProductionFarmMB::OnStart() {
    // Both branches below reach m_farmVisuals without a check, so the visuals must exist first.
    ShowFarmVisuals();
    Farm()->IsProducingHarvest() ? StartTimer() : ShowUICollectNotif();
    UpdateChargeBar();
}

void ProductionFarmMB::Click(GridTileItems& gridTileItems, WorkManager& workerManager) {
    GridItemMB::Click(gridTileItems, workerManager);
    Farm()->CanCollectHarvest() ? CollectHarvest() : ShowUIRefreshPopup();
}

void ProductionFarmMB::PurchaseGemSpeedup(IGemSpeedUp&, const GridItemSpeedupBuyableScriptable& buyable) {
    AskThenPay(buyable, Action(&ProductionFarmMB::TimerTick));
}

void ProductionFarmMB::AfterAdSpeedUp() {
    // The view may be gone by the time the ad ends. TimerTick does nothing if the farm is still
    // producing.
    if (IsAlive()) {
        TimerTick();
    }
}

void ProductionFarmMB::FinishForFree() {
    if (Farm()->CanFinishFreeTime()) {
        ProductionFarmLogic::FreeSpeedupHarvestProductionFarm(Farm());
        ProductionFarmValidation::FreeSpeedupHarvestProductionFarm(*m_gridItem);
        // Updates the view at once instead of waiting for the next tick.
        TimerTick();
    }
}

void ProductionFarmMB::ShowUICollectNotif() {
    // A spent farm has nothing more to collect, so neither sign nor particles are touched.
    if (!Farm()->ChargesDepleted()) {
        SetSprite();
        m_farmVisuals->SetHarvestParticle(Farm()->CanCollectHarvest());
        TimedItemMB::ShowUICollectNotif();
    }
}

void ProductionFarmMB::ShowFarmVisuals() {
    Provide(m_farmVisuals, Templates().m_gridItemUI_Farm).m_workerIndicator->SetEnabled(false);
}

void ProductionFarmMB::StartTimer() {
    // Removing first keeps a single subscription, however often the timer is started.
    Timer::OnTimerTick->RemoveAll(this);
    Timer::OnTimerTick->Add(this, &ProductionFarmMB::TimerTick);
    m_farmVisuals->SetHarvestParticle(Farm()->CanCollectHarvest());
}

// Polls the farm, and is also called directly after a speed-up. When production has ended it
// unsubscribes first, so the switch to the collect sign is not repeated on later ticks.
void ProductionFarmMB::TimerTick() {
    if (!Farm()->IsProducingHarvest()) {
        Timer::OnTimerTick->RemoveAll(this);
        HidePopup();
        ShowUICollectNotif();
        UpdateChargeBar();
    }
}

void ProductionFarmMB::UpdateChargeBar() {
    const Ref<ProductionFarm> farm = Farm();
    // A farm at step 1 or in production shows no bar. At step 2 of 5 it shows 5 - 2 + 1 = 4
    // charges.
    const bool shown = !farm->IsProducingHarvest() && farm->harvestStep > 1;
    shown ? ShowCharges(farm->harvestStep, farm->MaxHarvestSteps()) : HideChargeBar();
}

void ProductionFarmMB::ShowUIRefreshPopup() {
    // Show returns nothing when this tap closed the popup, and the bar is then left as it is. The
    // price is set once, on opening.
    if (const auto popup = GridItemPopupUIHolder::GetHolder().Show<GridItemPopupUI_PFRefresh>(*this)) {
        popup->SetProgress(Farm()->harvestStep, Farm()->MaxHarvestSteps());
        popup->SetTime(Farm()->harvestCompleteTime);
        popup->SetPrice(GetGemCost());
        popup->m_clickAction = Action(&ProductionFarmMB::OfferSpeedUp);
        popup->m_hideAction = Action(&ProductionFarmMB::UpdateChargeBar);
        HideChargeBar();
    }
}

void ProductionFarmMB::CollectHarvest() {
    // If the last charge leaves nothing behind, the farm's own tiles count as room for its yield.
    if (!HasRoomForYield(!Farm()->OnDepleteSpawn() && Farm()->LastCharge())) {
        Board::ShowGridFullTooltip();
        return;
    }
    Board::BlockInputUntilAnswered();
    ProductionFarmValidation::CollectHarvest(*m_gridItem, [self = Keep(this)](const CollectHarvestResponse& answer) {
        self->OnCollected(answer);
        EventSystemController::ClearDisableInputTimer();
    });
}

void ProductionFarmMB::OnCollected(const CollectHarvestResponse& answer) {
    const Ref<ProductionFarm> farm = Farm();
    ProductionFarmLogic::CollectHarvestProductionFarmClient(
        farm, Board::Items(), answer.spawnedGridItems, answer.nextRandomItemsToSpawn, answer.completionTime,
        Board::Missions(), Board::RewardParameters(), Board::Book());
    // A spent farm starts no further wait. Its views are destroyed even if this one is no longer
    // alive; just the sound depends on that.
    if (farm->ChargesDepleted()) {
        if (IsAlive()) {
            SoundManager::Play(Templates().m_harvestSound);
        }
        GridItemManager::DestroyViewsOf({farm});
        return;
    }
    if (!IsAlive()) {
        return;
    }
    SoundManager::Play(Templates().m_harvestSound);
    UpdateChargeBar();
    // A new wait begins if the whole yield was placed, or if the answer already brings the next
    // random items. With pieces left over and no next items, the farm stays collectable and
    // reports the lack of room.
    if (!farm->HasUnspawnedItems() || answer.nextRandomItemsToSpawn) {
        StartTimer();
        SetSprite();
        HideUICollectNotif();
    } else {
        ShowNoRoom();
    }
}

} // namespace Velmor
