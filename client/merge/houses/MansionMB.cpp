/*
 * Runs a mansion's view through its build and then through rounds of harvest and refresh. Click
 * picks the action from the item's state: build, collect, start a harvest or speed up the refresh.
 * Starting and collecting a harvest block input, ask the server and change the item only in the
 * answer's handler, whereas the free speed-ups change it first and then send. Build and harvest
 * share one countdown, so the timer handlers must check which of the two has ended.
 */
#include "client/merge/houses/MansionMB.h"

#include "client/designdata/buyables/BoardBuyableScriptables.h"
#include "client/frame/input/EventSystemController.h"
#include "client/frame/views/SpriteContainer.h"
#include "client/merge/grid/Board.h"
#include "client/merge/grid/GridItemTemplates.h"
#include "client/merge/items/GridItemViewKind.h"
#include "client/merge/overlays/BuildingOverlays.h"
#include "client/merge/popups/GridItemPopupUI.h"
#include "client/merge/popups/GridItemPopupUIHolder.h"
#include "client/merge/windows/MansionInfoPopup.h"
#include "client/server/wrappers/BoardValidation.h"
#include "client/ui/effects/FlyingRewardManager.h"
#include "client/ui/sound/SoundManager.h"
#include "core/Format.h"
#include "engine/data/board/items/BuildingData.h"
#include "engine/logic/board/HarvestLogic.h"
#include "engine/logic/board/MansionLogic.h"
#include "engine/protocol/responses/MergeMapResponses.h"
#include "engine/state/board/SpeedUp.h"
#include "engine/state/board/items/GridItem.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "engine/state/resources/WorkManager.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/Log.h"

namespace Velmor {
namespace {

const GridItemViewKind Kind(MansionData::MansionCreatedEvent, TypeOf<MansionMB>);

// Names the buyable for both the price in the refresh popup and the menu behind it, so the two
// agree.
constexpr std::string_view RefreshSpeedUp = "speed_up_mansion_buyable";

} // namespace

void MansionMB::Describe(Type<MansionMB>& type) {
    type.Base<BuildingMB>();
}

void MansionMB::OnStart() {
    BuildingMB::OnStart();
    // Restores a harvest that was ripe or running when the board started, which the base class
    // knows nothing about.
    ShowHarvest();
    SetFreeParticle();
    if (MansionInfoPopup::Explains(*m_gridItem)) {
        Provide(m_infoUI, Templates().m_gridItemUI_MansionInfoButton);
    }
}

void MansionMB::Click(GridTileItems& gridTileItems, WorkManager& workManager) {
    GridItemMB::Click(gridTileItems, workManager);
    const Ref<Mansion> mansion = Item();
    if (!mansion->Built()) {
        ShowUIBuildPopup();
    } else if (IsRipe()) {
        CompleteHarvest();
    } else if (mansion->IsHarvesting()) {
        return;
    } else if (mansion->CanStartHarvest()) {
        ShowUIChargeBarPopup();
    } else if (mansion->IsRefreshing()) {
        ShowUIRefreshPopup();
    }
}

void MansionMB::AffectedByOtherItem(Handle<GridItemMB> other) {
    BuildingMB::AffectedByOtherItem(other);
    // Only an item that gives XP gets the floating reward: a value of 5 shows as +5. Others stop
    // at the base behaviour.
    if (const Ref<IXpGivingItem> food = As<IXpGivingItem>(other->m_gridItem)) {
        PlayAnimation("Tap");
        SoundManager::Play(Templates().m_collectSound);
        FlyingRewardManager::ShowFloatingReward(GetTransform(), SpriteContainer::Instance()->m_mansionLevelSprite,
                                                Format("+{0}", food->XpValue()));
    }
}

void MansionMB::EnableObjectHiglight() {
    // The level means nothing before the mansion is built, so an unbuilt one gets the plain
    // highlight alone.
    if (Item()->Built()) {
        ShowLevelIndicator();
    }
    GridItemMB::EnableObjectHiglight();
}

void MansionMB::DisableObjectHiglight() {
    HideLevelIndicator();
    GridItemMB::DisableObjectHiglight();
}

void MansionMB::CompleteUITimerCallback() {
    // After a harvest the picture is already built, so the base call leaves it alone and the ripe
    // test below does the work. After a build it is the other way round.
    BuildingMB::CompleteUITimerCallback();
    if (IsRipe()) {
        ShowUICollectNotif();
    }
}

void MansionMB::PurchaseGemSpeedup(IGemSpeedUp&, const GridItemSpeedupBuyableScriptable& buyable) {
    // The payment is made first, whether or not a countdown is showing. Without one there is just
    // nothing to finish on screen.
    if (PayThenNotify(buyable) && m_buildTimer) {
        HideUITimer();
        CompleteUITimerCallback();
    }
}

void MansionMB::AfterAdSpeedUp() {
    // IsAlive comes first because the ad may outlast the view, whose timer must not be read then.
    if (IsAlive() && m_buildTimer) {
        OnInstantWorkDone();
    }
}

void MansionMB::FinishForFree() {
    const Ref<Mansion> mansion = Item();
    // The cases run from build to harvest to refresh, and the first that applies is taken. If none
    // does, the time has already run out and the normal callback finishes the job.
    if (!mansion->Built()) {
        BuildingMB::FinishForFree();
    } else if (mansion->CanFinishHarvestFreeTime()) {
        HarvestLogic::FreeSpeedupHarvest(mansion, Board::Work());
        ShowUICollectNotif();
        HarvestValidation::FreeSpeedupHarvest(*mansion);
    } else if (mansion->CanRefreshFreeTime()) {
        MansionLogic::SpeedupRefreshMansion(mansion);
        MansionValidation::SpeedupRefreshMansion(*mansion);
        // A harvest may still run while the rest ends, and its countdown has just been hidden.
        ShowHarvest();
    } else {
        CompleteUITimerCallback();
    }
}

void MansionMB::OnFreeFinishAccepted() {
    Log::Info("MansionBuildCompleted");
    BuildingMB::OnFreeFinishAccepted();
}

void MansionMB::ShowUICollectNotif() {
    // The base call comes first, and the check after it only logs a missing sprite.
    BuildingMB::ShowUICollectNotif();
    if (!GetUICollectNotifSprite()) {
        Log::Error("MansionMB AssetReferenceSprite for collection notification returned null. This should not happen!");
    }
}

void MansionMB::OnInstantWorkDone() {
    // A running harvest only needs its countdown set again. Anything else is left to the build
    // handling of the base class.
    Item()->IsHarvesting() ? ShowHarvest() : BuildingMB::OnInstantWorkDone();
}

void MansionMB::ShowHarvest() {
    // Ripe is tested first, so a finished harvest gets its notification and not a countdown. With
    // no harvest at all nothing changes.
    if (IsRipe()) {
        ShowUICollectNotif();
        HideUITimer();
    } else if (Item()->IsHarvesting()) {
        UpdateUITimer(Item()->harvestCompleteTime);
    }
}

void MansionMB::SetFreeParticle() {
    // The particle is provided in either case and only switched on or off: on at harvest step 1,
    // off at other steps and during a build.
    Provide(m_freeParticle, Templates().m_gridItemUI_FreeMansionParticle)
        .Owner()
        ->SetActive(Item()->CurrentHarvestStep() == 1 && !Item()->IsBuilding());
}

void MansionMB::ShowLevelIndicator() {
    Provide(m_levelIndicator, Templates().m_gridItemUI_MansionLevelIndicator).UpdateStars();
    m_levelIndicator->Show();
}

void MansionMB::HideLevelIndicator() {
    // Does not provide the indicator, so ending a highlight creates nothing on a mansion that
    // never showed one.
    if (m_levelIndicator) {
        m_levelIndicator->Hide();
    }
}

void MansionMB::ShowUIChargeBarPopup() {
    if (const auto popup = GridItemPopupUIHolder::GetHolder().Show<GridItemPopupUI_MansionProgress>(*this)) {
        OfferHarvest(*popup, Item()->CurrentHarvestStep(), Item()->MaxHarvestSteps());
        popup->m_clickAction = Action(&MansionMB::StartHarvestFromUI);
        popup->m_levelIndicator->SetItem(this);
    }
}

void MansionMB::ShowUIRefreshPopup() {
    if (const auto popup = GridItemPopupUIHolder::GetHolder().Show<GridItemPopupUI_MansionRefresh>(*this)) {
        // The popup shows the time of the current refresh step, and its button opens the speed-up
        // menu instead of buying at once.
        popup->SetTime(Item()->currentRefreshStepTime);
        popup->SetPrice(GridItemSpeedupBuyableScriptable::Instances[RefreshSpeedUp]->m_baseData->baseCost.amount);
        popup->m_clickAction = Action(&MansionMB::ShowRefreshPopup);
        popup->m_levelIndicator->SetItem(this);
    }
}

void MansionMB::ShowRefreshPopup() {
    ShowSpeedUpMenu(RefreshSpeedUp);
}

void MansionMB::StartHarvestFromUI() {
    // Checked again at the tap, since the popup may have been open for a while.
    if (HasResourcesFor(*Item()) && Item()->CanStartHarvest()) {
        Board::BlockInputUntilAnswered();
        MansionValidation::StartHarvestMansion(
            *m_gridItem,
            [self = Keep(this)](const StartHarvestMansionResponse& answer) { self->OnHarvestStarted(answer); });
    }
}

void MansionMB::OnHarvestStarted(const StartHarvestMansionResponse& answer) {
    EventSystemController::ClearDisableInputTimer();
    // The completion time, the items and the reset time come from the server, which is why the
    // start is not predicted. The item is updated even if the view is gone, and only the sound,
    // popup and timer need it alive.
    MansionLogic::StartHarvestClient(Item(), Board::Work(), answer.completionTime, Board::Missions(),
                                     Board::RewardParameters(), answer.randomedGridItems, answer.stepResetTime);
    if (IsAlive()) {
        SoundManager::Play(Templates().m_workStartSound);
        HidePopup();
        ShowUITimer(Item()->harvestCompleteTime);
    }
}

void MansionMB::CompleteHarvest() {
    // Without room for the yield no request is sent and the harvest stays ripe for a later tap.
    if (!HasRoomForYield(false)) {
        Board::ShowGridFullTooltip();
        return;
    }
    Board::BlockInputUntilAnswered();
    HarvestValidation::CompleteHarvest(*m_gridItem, [self = Keep(this)](const SpawnedItemsResponse& answer) {
        // Input is released only after the spawned items are on the board, so the player cannot
        // act on the old state in between.
        self->OnCollected(answer.spawned);
        EventSystemController::ClearDisableInputTimer();
    });
    SetFreeParticle();
}

void MansionMB::OnCollected(const GridItemList& spawned) {
    HarvestLogic::CompleteHarvestClient(Item(), Board::Items(), Board::Work(), Board::Missions(),
                                        Board::RewardParameters(), Board::Book(), spawned);
    if (IsAlive()) {
        SoundManager::Play(Templates().m_harvestSound);
        // Items that found no place stay with the mansion, which then shows the lack of room. The
        // collect notification is hidden only once nothing is left.
        m_gridItem->HasUnspawnedItems() ? ShowNoRoom() : HideUICollectNotif();
    }
}

} // namespace Velmor
