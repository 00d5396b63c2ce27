/*
 * Counts a running timer down and offers to shorten or end it with gems, with an advert, or for
 * free. Setup stores the timers with their owners, reads the completion time and subscribes
 * TimerTick, which refreshes the time, the price and the choice of buttons and closes the window
 * at zero. For gems and for free the window leaves the work to the owner; for an advert it has the
 * time taken off first and then informs the owner. OnDisable ends the ticks.
 */
#include "client/merge/windows/TimeSpeedupMenu.h"

#include "client/community/AdRewardButton.h"
#include "client/designdata/buyables/BoardBuyableScriptables.h"
#include "client/designdata/buyables/OfferBuyableScriptables.h"
#include "client/frame/time/Timer.h"
#include "client/merge/overlays/OverlayTexts.h"
#include "client/ui/locks/GuideHelper.h"
#include "client/ui/text/TextLocalizer.h"
#include "client/ui/text/TimeSpanExtensions.h"
#include "core/Numbers.h"
#include "core/time/TimeSpan.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/board/grid/GridTile.h"
#include "engine/logic/buyables/AdsLogic.h"
#include "engine/logic/buyables/BoardBuyableLogic.h"
#include "engine/logic/buyables/BuyableLogic.h"
#include "engine/protocol/BaseResponse.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/board/SpeedUp.h"
#include "engine/state/board/items/House.h"
#include "engine/state/resources/Inventory.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {

void TimeSpeedupMenu::Describe(Type<TimeSpeedupMenu>& type) {
    type.Base<Window>()
        .Field("m_timeText", &TimeSpeedupMenu::m_timeText)
        .Field("m_gemButton", &TimeSpeedupMenu::m_gemButton)
        .Field("m_gemButtonText", &TimeSpeedupMenu::m_gemButtonText)
        .Field("m_regularButtonParent", &TimeSpeedupMenu::m_regularButtonParent)
        .Field("m_freeButton", &TimeSpeedupMenu::m_freeButton)
        .Field("m_adRewardButton", &TimeSpeedupMenu::m_adRewardButton)
        .Field("m_adSpeedUpMinutesRemoveText", &TimeSpeedupMenu::m_adSpeedUpMinutesRemoveText)
        .Operation("GemSpeedupButtonClick", &TimeSpeedupMenu::GemSpeedupButtonClick)
        .Operation("FreeSpeedupButtonClick", &TimeSpeedupMenu::FreeSpeedupButtonClick);
}

// At least one timer is needed, since Timed falls back on the ad timer without a check. A gem
// timer needs its buyable, for the price, and an ad timer needs its reward.
void TimeSpeedupMenu::Setup(Ref<IGemSpeedUpMB> gemSpeedUpMB, Ref<IGemSpeedUp> gemSpeedUp, Ref<IAdSpeedUpMB> adSpeedUpMB,
                            Ref<IAdSpeedUp> adSpeedUp, Ptr<const GridItemSpeedupBuyableScriptable> buyable,
                            Ptr<const AdRewardScriptable> adReward) {
    m_gemSpeedUpMB = std::move(gemSpeedUpMB);
    m_gemSpeedUp = std::move(gemSpeedUp);
    m_adSpeedUpMB = std::move(adSpeedUpMB);
    m_adSpeedUp = std::move(adSpeedUp);
    m_buyable = buyable;
    m_adReward = adReward;
    // Read once, so the countdown does not notice an end that moves later. Each way of shortening
    // offered here closes the window, and the next Setup reads it again.
    m_completionTime = Timed().CompleteTime();

    m_gemButton->Owner()->SetActive(m_gemSpeedUp != nullptr);
    m_adRewardButton->Owner()->SetActive(m_adSpeedUp != nullptr);
    if (m_adSpeedUp) {
        SetupAdButton();
    }
    // Removing first keeps a second Setup from subscribing twice. The direct call then fills the
    // texts at once instead of at the next tick.
    Timer::OnTimerTick->RemoveAll(this);
    Timer::OnTimerTick->Add(this, &TimeSpeedupMenu::TimerTick);
    TimerTick();
}

void TimeSpeedupMenu::SetupSample() {
    const Ref<House> house = MakeRef<House>();
    house->gridTiles = {GridTile::instances.Values().at(0)};
    house->buildCompletionTime = TimeWrapper::UtcNow().AddMinutes(42.5);
    // One house plays both timers and has no owners, so a click on gems or free only closes the
    // window at most. Its 42.5 minutes lie well above the advert's minimum of 5.
    Setup(nullptr, house, nullptr, house, GridItemSpeedupBuyableScriptable::First(),
          AdRewardScriptable::Instances["speed_up_griditem_adreward"]);
}

void TimeSpeedupMenu::GemSpeedupButtonClick() {
    // Worked out anew at the click, as the label only holds the price of the last tick.
    const ResourceAmount price = Price();
    // A check only: the purchase itself is left to the owner. When gems are short the window stays
    // open.
    if (!BuyableLogic::CanRemoveResource(m_buyable->m_baseData, price, *ResourceSaveData::Instance().inventory)) {
        GuideHelper::NotEnoughResource(price.resource, price.amount);
        return;
    }
    Hide();
    if (m_gemSpeedUpMB) {
        m_gemSpeedUpMB->PurchaseGemSpeedup(*m_gemSpeedUp, *m_buyable);
    }
}

// With two owners given only the gem one is called, so a single click is not reported twice.
void TimeSpeedupMenu::FreeSpeedupButtonClick() {
    // Only an owner that was given is called.
    if (m_gemSpeedUpMB) {
        m_gemSpeedUpMB->FreeSpeedUp();
    } else if (m_adSpeedUpMB) {
        m_adSpeedUpMB->FreeSpeedUp();
    }
    Hide();
}

void TimeSpeedupMenu::OnDisable() {
    Window::OnDisable();
    Timer::OnTimerTick->RemoveAll(this);
}

void TimeSpeedupMenu::SetupAdButton() {
    // The window may have closed, or serve another timer, by the time that the server has answered.
    const auto shorten = [window = Handle(this), timer = m_adSpeedUp, owner = m_adSpeedUpMB](AdRewardButton& button,
                                                                                             const BaseResponse&) {
        // Works on the captured timer, not on the members, which a later Setup may have replaced.
        // The time comes off first because AfterAdSpeedUp expects that to be done.
        AdsLogic::RedeemAdSpeedup(*timer, button.AdReward(), *AdsSaveData::Instance().adsState,
                                  *ResourceSaveData::Instance().workManager);
        if (owner) {
            owner->AfterAdSpeedUp();
        }
        if (window) {
            window->Hide();
        }
    };
    const SpeedUpIdentifier identifier = m_adSpeedUp->GetIdentifier();
    m_adRewardButton->Setup(m_adReward->m_baseData, shorten, ToInt(identifier.id), identifier.point);
    m_adRewardButton->UpdateUI();
    m_adSpeedUpMinutesRemoveText->UpdateText(m_adReward->m_baseData->rewardValue);
}

void TimeSpeedupMenu::TimerTick() {
    const TimeSpan left = m_completionTime - TimeWrapper::UtcNow();
    if (left <= TimeSpan::Zero()) {
        Hide();
        return;
    }
    const bool isFree = Timed().CanFreeSpeedup();
    m_freeButton->Owner()->SetActive(isFree);
    m_regularButtonParent->SetActive(!isFree);
    if (!isFree && m_gemSpeedUp) {
        m_gemButtonText->SetText(OverlayTexts::Gems(Price().amount));
    }
    // Decided anew on each tick that is not free, so the button goes once too little time is left,
    // at 4 minutes say, and can come back when the cooldown ends early enough.
    if (!isFree && m_adSpeedUp) {
        m_adRewardButton->Owner()->SetActive(
            left.TotalMinutes() >= ADSPEEDUP_MINIMUM_MINUTES &&
            AdsLogic::CooldownHasPassedForAd(m_adReward->m_baseData, *AdsSaveData::Instance().adsState));
    }
    m_timeText->SetText(TimeSpanExtensions::GetDisplayString(left));
}

// The gem timer wins when both are given. The cast gives both branches of the conditional one
// type.
const ISpeedUp& TimeSpeedupMenu::Timed() const {
    return m_gemSpeedUp ? static_cast<const ISpeedUp&>(*m_gemSpeedUp) : *m_adSpeedUp;
}

// Needs a gem timer: TimerTick tests for one first, and Setup hides the gem button without one.
ResourceAmount TimeSpeedupMenu::Price() const {
    return GemSpeedUpBuyableLogic::GetDynamicCost(*m_gemSpeedUp, m_buyable->m_baseData);
}

} // namespace Velmor
