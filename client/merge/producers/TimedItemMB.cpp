/*
 * Gives waiting items their countdown, charge bar, refusals and speed-ups. A countdown can begin
 * as a prediction without a time and is taken over when the real completion time is known.
 * Speed-ups end either in FinishForFree, which subclasses supply, or in a gem purchase through
 * Pay. Replies that arrive later hold on to the view and ask IsAlive before they play sounds or
 * touch overlays.
 */
#include "client/merge/producers/TimedItemMB.h"

#include "client/designdata/buyables/BoardBuyableScriptables.h"
#include "client/designdata/buyables/OfferBuyableScriptables.h"
#include "client/frame/save/MockSave.h"
#include "client/merge/grid/Board.h"
#include "client/merge/grid/GridItemManager.h"
#include "client/merge/grid/GridItemTemplates.h"
#include "client/merge/items/InstantWorkerMB.h"
#include "client/merge/popups/GridItemPopupUIHolder.h"
#include "client/merge/windows/TimeSpeedupMenu.h"
#include "client/missions/guide/GeneralGuideSettings.h"
#include "client/missions/tutorials/MergeMapTutorialManager.h"
#include "client/server/wrappers/BoardValidation.h"
#include "client/ui/hud/MainUIHelper.h"
#include "client/ui/locks/GuideHelper.h"
#include "client/ui/sound/SoundManager.h"
#include "client/ui/text/TooltipLocalizations.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Format.h"
#include "engine/data/board/items/HarvestData.h"
#include "engine/logic/buyables/BoardBuyableLogic.h"
#include "engine/protocol/requests/BuyableRequests.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/board/SpeedUp.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "engine/state/resources/ResourceAmount.h"
#include "engine/state/resources/WorkManager.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/Log.h"
#include "platform/scene/Transform.h"

namespace Velmor {
namespace {

// The member pointer picks the HUD display that bounces, energy or workers. Without a HUD the
// message and sound still come.
void Refuse(const std::string& text, Handle<Transform> MainUIHelper::* display) {
    TooltipManager::GlobalMessage(text);
    SoundManager::Play(GridItemManager::Instance()->m_refusalSound);
    if (const Handle<MainUIHelper> hud = MainUIHelper::Instance()) {
        hud->PlayBounceTween((*hud).*display);
    }
}

} // namespace

void TimedItemMB::Describe(Type<TimedItemMB>& type) {
    type.Base<YieldingItemMB>();
}

// Reacts to instant workers alone. The countdown's buttons are locked during the animation, so no
// speed-up can be bought for a wait the worker is about to change.
void TimedItemMB::AffectedByOtherItem(Handle<GridItemMB> other) {
    const Handle<InstantWorkerMB> worker = As<InstantWorkerMB>(other);
    if (!worker) {
        return;
    }
    if (m_buildTimer) {
        m_buildTimer->SetButtonsInteractable(false);
    }
    worker->AddOnAnimationCompleteCallback([self = Keep(this)] {
        self->OnInstantWorkDone();
        // Asked again because OnInstantWorkDone may have hidden the countdown, as it does for a
        // ripe harvest.
        if (self->m_buildTimer) {
            self->m_buildTimer->SetButtonsInteractable(true);
        }
    });
}

void TimedItemMB::ClickUITimerCallback(bool isFreeTime) {
    if (isFreeTime) {
        SoundManager::Play(Templates().m_speedUpSound);
        FinishForFree();
    } else if (!MergeMapTutorialManager::HasActiveTutorial()) {
        ShowSpeedUpMenu(GemSpeedUp);
    }
}

// Uses the same GetDynamicCost as Pay, so the price shown and the price charged follow one rule.
int TimedItemMB::GetGemCost() const {
    const auto buyable = GridItemSpeedupBuyableScriptable::Instances[GemSpeedUp]->m_baseData;
    return GemSpeedUpBuyableLogic::GetDynamicCost(*Cast<IGemSpeedUp>(m_gridItem), buyable).amount;
}

void TimedItemMB::FreeSpeedUp() {
    HideUITimer();
    ClickUITimerCallback(true);
}

void TimedItemMB::ShowUITimer(DateTime completionTime) {
    // A predicted countdown is kept and given its time. If there is none, or the present one
    // already has a real time, a fresh one is built.
    if (!m_buildTimer || !m_timerIsPredicted) {
        ShowUITimerPredict();
    }
    // Cleared after the call above, which sets it. Otherwise the next ShowUITimer would take this
    // countdown for a prediction.
    m_timerIsPredicted = false;
    const Handle<GridItemUI_Timer> timer = m_buildTimer;
    timer->Show(*this, completionTime, OffersSpeedUp());
}

void TimedItemMB::ShowUITimerPredict() {
    // Drops the old countdown first, so that Provide fills an empty handle.
    HideUITimer();
    Provide(m_buildTimer, Templates().m_gridItemUI_Timer).ShowPredict();
    m_timerIsPredicted = true;
}

void TimedItemMB::UpdateUITimer(DateTime completionTime) {
    m_buildTimer ? m_buildTimer->SetTimer(completionTime) : ShowUITimer(completionTime);
}

void TimedItemMB::HideUITimer() {
    // The member is emptied before Hide runs, so code reached from Hide no longer finds a
    // countdown here.
    if (const Handle<GridItemUI_Timer> timer = std::exchange(m_buildTimer, nullptr)) {
        timer->Hide();
    }
}

void TimedItemMB::ShowCharges(int harvestStep, int maxHarvestSteps) {
    Provide(m_chargeBar, Templates().m_gridItemUI_ChargeBar).Show();
    // Steps count from 1: step 1 of 3 gives 3 - 1 + 1 = 3 charges, and step 3 gives 1.
    m_chargeBar->SetCharges(maxHarvestSteps - harvestStep + 1, maxHarvestSteps);
}

void TimedItemMB::HideChargeBar() {
    // Unlike the countdown, the bar keeps its handle when hidden, and ShowCharges shows it again.
    if (m_chargeBar) {
        m_chargeBar->Hide();
    }
}

void TimedItemMB::HidePopup() {
    GridItemPopupUIHolder::GetHolder().Hide(*this);
}

void TimedItemMB::ShowSpeedUpMenu(std::string_view buyableName) {
    const auto buyable = GridItemSpeedupBuyableScriptable::Instances[buyableName];
    WindowManager::Show<TimeSpeedupMenu>([self = Keep(this), buyable](TimeSpeedupMenu& menu) {
        // The view is passed twice, once as the target of gem speed-ups and once for ads, each
        // time with its item cast to the matching interface.
        menu.Setup(self, Cast<IGemSpeedUp>(self->m_gridItem), self, Cast<IAdSpeedUp>(self->m_gridItem), buyable,
                   AdRewardScriptable::Instances["speed_up_griditem_adreward"]);
    });
}

bool TimedItemMB::HasResourcesFor(const Harvestable& harvestable) {
    if (harvestable.HasEnoughResources(Board::Work())) {
        return true;
    }
    // If the resources fall short but the energy suffices, workers must be what is missing. When
    // both are short, energy is reported, and the energy guide follows.
    if (harvestable.HasEnoughEnergy(Board::Work())) {
        RefuseForLackOfWorkers();
    } else {
        Refuse(TooltipLocalizations::NotEnoughEnergy(), &MainUIHelper::m_mergeEnergyDisplay);
        HidePopup();
        GeneralGuideSettings::RunOutOfEnergy();
    }
    return false;
}

void TimedItemMB::RefuseForLackOfWorkers() {
    Refuse(TooltipLocalizations::NotEnoughWorkers(), &MainUIHelper::m_mergeWorkerDisplay);
    HidePopup();
}

void TimedItemMB::OfferHarvest(GridItemPopupUI_Harvest& popup, int harvestStep, int maxHarvestSteps) const {
    const HarvestData harvest = Cast<Harvestable>(m_gridItem)->HarvestData();
    popup.SetProgress(harvestStep, maxHarvestSteps);
    // The harvest has not begun, so the popup gets a duration in minutes and not a completion
    // time.
    popup.SetTime(harvest.harvestTimeMinutes);
    popup.SetEnergy(harvest.energyCost);
}

bool TimedItemMB::PayThenNotify(const GridItemSpeedupBuyableScriptable& buyable) {
    // Pay runs as the prediction, and the request carries no reply handler, because the item has
    // already been changed by then.
    return GemSpeedUpValidation::PredictThenSend([&] { return Pay(buyable); }, [&] { SendPurchase(buyable, {}); });
}

// Nothing is charged until the server has answered. onPaid runs if the payment succeeded and the
// view is still alive, since it updates overlays.
void TimedItemMB::AskThenPay(const GridItemSpeedupBuyableScriptable& buyable, std::function<void()> onPaid) {
    SendPurchase(buyable, [self = Keep(this), offer = Ptr(&buyable), onPaid = std::move(onPaid)](const BaseResponse&) {
        if (self->Pay(*offer) && self->IsAlive()) {
            onPaid();
        }
    });
}

bool TimedItemMB::Pay(const GridItemSpeedupBuyableScriptable& buyable) {
    IGemSpeedUp& timed = *Cast<IGemSpeedUp>(m_gridItem);
    // Worked out before Purchase changes the item, because the refusal and the log both need the
    // price that was asked.
    const ResourceAmount cost = GemSpeedUpBuyableLogic::GetDynamicCost(timed, buyable.m_baseData);
    if (!GemSpeedUpBuyableLogic::Purchase(timed, buyable.m_baseData, *ResourceSaveData::Instance().inventory,
                                          *BuyableSaveData::Instance().buyableContainer, Board::Work(),
                                          Board::Missions(), Board::RewardParameters())) {
        // A failed purchase sends the player to the guide with the missing resource and amount.
        // The false result keeps AskThenPay from running onPaid.
        GuideHelper::NotEnoughResource(cost.resource, cost.amount);
        return false;
    }
    Log::Info(Format("{0} BuyRefreshWithGem cost {1}", ClassName(), cost.amount));
    if (IsAlive()) {
        SoundManager::Play(Templates().m_speedUpSound);
    }
    return true;
}

void TimedItemMB::SendPurchase(const GridItemSpeedupBuyableScriptable& buyable,
                               const Reply<BaseResponse>& success) const {
    const auto request = MakeRef<GridItemGemSpeedUpValidationData>();
    // The request names the item by the position of its main tile, so it has to be built while the
    // item is on the board.
    request->tilePos = m_gridItem->MainGridTile()->position;
    request->buyableId = buyable.m_baseData->Id;
    GemSpeedUpValidation::Purchase(request, success);
}

} // namespace Velmor
