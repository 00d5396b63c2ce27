/*
 * Carries a worker's harvest from the first tap to the collected yield. A tap opens a popup whose
 * action starts the harvest: the start is predicted on the client, a countdown without a time
 * appears, and the server's answer then supplies the real completion time. A tap on a ripe item
 * asks the server to complete it, and the item changes when the answer arrives. The overlays are
 * redrawn from the Harvestable behind m_gridItem, so item state has to be updated before the view
 * methods run.
 */
#include "client/merge/producers/HarvestableMB.h"

#include "client/frame/input/EventSystemController.h"
#include "client/frame/save/MockSave.h"
#include "client/merge/grid/Board.h"
#include "client/merge/grid/GridItemManager.h"
#include "client/merge/grid/GridItemTemplates.h"
#include "client/merge/items/GridItemMB.h"
#include "client/merge/items/GridItemViewKind.h"
#include "client/merge/popups/GridItemPopupUIHolder.h"
#include "client/server/wrappers/BoardValidation.h"
#include "client/ui/sound/SoundManager.h"
#include "core/Format.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/board/items/ProducerData.h"
#include "engine/logic/board/HarvestLogic.h"
#include "engine/logic/board/TimerLogic.h"
#include "engine/protocol/BaseResponse.h"
#include "engine/protocol/responses/MergeMapResponses.h"
#include "engine/state/board/items/Scrapyard.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/Log.h"
#include "platform/world/ParticleEmitter.h"
#include "platform/world/SpriteRenderer.h"

namespace Velmor {
namespace {

const GridItemViewKind ScrapyardKind(ScrapyardData::ScrapyardCreatedEvent, TypeOf<ScrapyardMB>);
const GridItemViewKind FarmKind(ConsumableFarmData::ConsumableFarmCreatedEvent, TypeOf<ConsumableFarmMB>);

// Measured against the current UTC time, so an item can turn ripe without any change to its state.
// Callers ask again at the moment they act.
bool IsRipe(const Ref<Harvestable>& item) {
    return item->CanCompleteHarvest(TimeWrapper::UtcNow());
}

} // namespace

void HarvestableMB::Describe(Type<HarvestableMB>& type) {
    type.Base<TimedItemMB>();
}

void HarvestableMB::OnStart() {
    // Ripeness is tested first, so a view built after its harvest has ended gets the collect sign
    // and not a countdown.
    if (IsRipe(Item())) {
        ShowUICollectNotif();
    } else if (Item()->IsHarvesting()) {
        ShowUITimer(Item()->harvestCompleteTime);
    }
    UpdateChargeBar();
}

// The harvest is started by the popup's action, not by the tap itself. m_harvestCompleteSent keeps
// a second tap from sending another completion before the first has been answered.
void HarvestableMB::Click(GridTileItems& gridTileItems, WorkManager& workManager) {
    GridItemMB::Click(gridTileItems, workManager);
    if (Item()->CanStartHarvest()) {
        ShowUIChargeBarPopup();
    } else if (IsRipe(Item()) && !m_harvestCompleteSent) {
        CompleteHarvest();
    }
}

void HarvestableMB::CompleteUITimerCallback() {
    // The end of the countdown is not taken as proof: the sign appears if the item itself counts
    // as ripe.
    if (IsRipe(Item())) {
        ShowUICollectNotif();
    }
}

void HarvestableMB::PurchaseGemSpeedup(IGemSpeedUp&, const GridItemSpeedupBuyableScriptable& buyable) {
    // Once paid, a gem speed-up ends in the same step as an ad: the countdown is moved to the
    // item's new harvestCompleteTime.
    AskThenPay(buyable, Action(&HarvestableMB::AfterAdSpeedUp));
}

void HarvestableMB::AfterAdSpeedUp() {
    if (m_buildTimer) {
        m_buildTimer->SetTimer(Item()->harvestCompleteTime);
    }
}

void HarvestableMB::Offer(const Handle<GridItemPopupUI_Harvest>& popup, int harvestStep, int maxHarvestSteps) {
    // The handle is empty when the tap closed the popup, and the charge bar is then left alone.
    // Otherwise the popup takes the bar's place, and its hide action works out again whether the
    // bar belongs there.
    if (popup) {
        OfferHarvest(*popup, harvestStep, maxHarvestSteps);
        popup->m_clickAction = Action(&HarvestableMB::StartHarvestFromUI);
        popup->m_hideAction = Action(&HarvestableMB::UpdateChargeBar);
        HideChargeBar();
    }
}

// An instant worker may finish the harvest or just shorten it. A finished one swaps the countdown
// for the collect sign, and a shortened one keeps the countdown with its new end.
void HarvestableMB::OnInstantWorkDone() {
    if (IsRipe(Item())) {
        ShowUICollectNotif();
        HideUITimer();
    } else if (Item()->IsHarvesting()) {
        UpdateUITimer(Item()->harvestCompleteTime);
    }
    UpdateChargeBar();
}

void HarvestableMB::StartHarvestFromUI() {
    const Ref<Harvestable> item = Item();
    // HasResourcesFor comes first because it also tells the player what is missing.
    // CanStartHarvest is asked again because the item may have changed while the popup was open.
    if (!HasResourcesFor(*item) || !item->CanStartHarvest()) {
        return;
    }
    const auto predict = [&] {
        HarvestLogic::StartHarvestClientPredict(item, Board::Work(), Board::Missions(), Board::RewardParameters());
    };
    HarvestValidation::PredictThenSend(predict, [&] {
        // The reply holds the item itself but checks the view's handle, so the server's time and
        // random items are applied even if the view has gone. The sync runs before
        // harvestCompleteTime is read for the countdown.
        HarvestValidation::StartHarvest(*item, [self = Handle(this), item](const StartHarvestResponse& answer) {
            HarvestLogic::StartHarvestClientSync(item, Board::Work(), answer.completionTime, answer.randomedGridItems);
            Log::Info(Format("harvest at {0} completes at {1}", item->MainGridTile(), item->harvestCompleteTime));
            if (self) {
                self->ShowUITimer(item->harvestCompleteTime);
                self->OnHarvestStarted();
            }
        });
    });
    SoundManager::Play(Templates().m_workStartSound);
    // Fills the gap until the answer arrives. ShowUITimer then takes this countdown over instead
    // of building another.
    ShowUITimerPredict();
    OnHarvestPredicted();
}

void HarvestableMB::CompleteHarvest() {
    // Room is checked before anything is sent, so a refused tap leaves both the item and the flag
    // as they were.
    if (!HasRoomForYield(LeavesRoom())) {
        Board::ShowGridFullTooltip();
        return;
    }
    // Input stays blocked until OnCollected has placed the yield, so the player can't fill the
    // tiles that were just counted as free.
    Board::BlockInputUntilAnswered();
    m_harvestCompleteSent = true;
    HarvestValidation::CompleteHarvest(*m_gridItem, [self = Keep(this)](const SpawnedItemsResponse& answer) {
        self->OnCollected(answer.spawned);
        EventSystemController::ClearDisableInputTimer();
    });
}

// Applies the answer to the item first, then updates the view. An item goes when its charges are
// used up and nothing waits to be spawned: if one piece of the last yield is still unspawned,
// isGone is false, the view stays and ShowNoRoom runs.
void HarvestableMB::OnCollected(const GridItemList& spawned) {
    const Ref<Harvestable> item = Item();
    HarvestLogic::CompleteHarvestClient(item, Board::Items(), Board::Work(), Board::Missions(),
                                        Board::RewardParameters(), Board::Book(), spawned);
    m_harvestCompleteSent = false;
    const bool isGone = !item->HasUnspawnedItems() && item->ChargesDepleted();
    if (isGone) {
        CheckObstacle();
    }
    // The view may have ended while the answer was on its way, so sounds and overlays depend on it
    // being alive. The removal below does not.
    if (IsAlive()) {
        SoundManager::Play(Templates().m_harvestSound);
        HideUITimer();
        if (!isGone) {
            UpdateChargeBar();
            item->HasUnspawnedItems() ? ShowNoRoom() : HideUICollectNotif();
        }
    }
    if (isGone) {
        GridItemManager::DestroyViewsOf({item});
    }
}

void ScrapyardMB::Describe(Type<ScrapyardMB>& type) {
    type.Base<HarvestableMB>();
}

void ScrapyardMB::OnStart() {
    HarvestableMB::OnStart();
    if (m_gridItem->Obstacle()) {
        ShowObstacleVisuals();
    }
}

void ScrapyardMB::ShowObstacleVisuals() {
    Provide(m_obstacleVisuals, Templates().m_gridItemUI_Obstacle);
    UpdateRendererMaterials();
}

// Closes the popup as soon as the start is predicted, whereas the consumable farm waits for the
// server's confirmation in OnHarvestStarted.
void ScrapyardMB::OnHarvestPredicted() {
    HidePopup();
    UpdateChargeBar();
}

void ScrapyardMB::UpdateRelatedRendererMaterials(bool) {
    if (m_obstacleVisuals) {
        m_obstacleVisuals->m_obstacleSprite->SetSharedMaterial(m_spriteRenderer->SharedMaterial());
    }
}

void ScrapyardMB::ShowUIChargeBarPopup() {
    GridItemPopupUIHolder& holder = GridItemPopupUIHolder::GetHolder();
    // Show would close a popup that already belongs to this view, so a repeated tap stops here and
    // leaves it open.
    if (holder.CurrentGridItem() != this) {
        const Ref<Scrapyard> yard = Cast<Scrapyard>(m_gridItem);
        Offer(holder.Show<GridItemPopupUI_ScrapyardProgress>(*this), yard->harvestStep, yard->MaxHarvestSteps());
    }
}

void ScrapyardMB::UpdateChargeBar() {
    const Ref<Scrapyard> yard = Cast<Scrapyard>(m_gridItem);
    // An untouched yard at step 1 shows no bar, nor does one being harvested. At step 2 of 4 the
    // bar shows 4 - 2 + 1 = 3 charges.
    const bool shown = !yard->IsHarvesting() && yard->harvestStep > 1;
    shown ? ShowCharges(yard->harvestStep, yard->MaxHarvestSteps()) : HideChargeBar();
}

void ScrapyardMB::FinishForFree() {
    ShowUICollectNotif();
    if (Item()->CanFinishHarvestFreeTime()) {
        // The free finish is applied to the item at once and sent afterwards. The consumable farm
        // does it the other way round.
        HarvestLogic::FreeSpeedupHarvest(Item(), Board::Work());
        HarvestValidation::FreeSpeedupHarvest(*m_gridItem);
    }
}

bool ScrapyardMB::OffersSpeedUp() const {
    // ShowUITimer hands this answer to the countdown when it is shown.
    return TimerLogic::IsFreeTimeAllowed(Item()->HarvestData().harvestTimeMinutes, Item()->harvestCompleteTime);
}

void ConsumableFarmMB::Describe(Type<ConsumableFarmMB>& type) {
    type.Base<HarvestableMB>();
}

void ConsumableFarmMB::OnStart() {
    // Has to come first, because the particle call below uses m_farmVisuals without a check.
    ShowFarmVisuals();
    if (!m_gridItem->Mergable()) {
        m_farmVisuals->m_recycleParticle->Play();
    }
    HarvestableMB::OnStart();
}

void ConsumableFarmMB::ShowFarmVisuals() {
    Provide(m_farmVisuals, Templates().m_gridItemUI_Farm).m_workerIndicator->SetEnabled(true);
}

void ConsumableFarmMB::OnHarvestStarted() {
    m_farmVisuals->StopParticles();
    HidePopup();
    UpdateChargeBar();
}

void ConsumableFarmMB::ShowUIChargeBarPopup() {
    // There is no test for an open popup here: a second tap closes it, Show returns nothing and
    // Offer does nothing. The single harvest is step 1 of 1.
    Offer(GridItemPopupUIHolder::GetHolder().Show<GridItemPopupUI_CFWorker>(*this), 1, 1);
}

void ConsumableFarmMB::UpdateChargeBar() {
    // Of the consumable farms, just those with DepletedFarmData get a bar, and not while
    // harvesting. It shows 1 - 1 + 1 = 1 charge of 1.
    const bool shown = Is<DepletedFarmData>(m_gridItem->componentData) && !Item()->IsHarvesting();
    shown ? ShowCharges(1, 1) : HideChargeBar();
}

void ConsumableFarmMB::FinishForFree() {
    ShowUICollectNotif();
    if (Item()->CanFinishHarvestFreeTime()) {
        // The item changes when the reply comes. The callback holds the item and not the view, so
        // it works even if the view has gone by then.
        HarvestValidation::FreeSpeedupHarvest(*m_gridItem, [item = Item()](const BaseResponse&) {
            HarvestLogic::FreeSpeedupHarvest(item, Board::Work());
        });
    }
}

} // namespace Velmor
