/*
 * The button offers a rewarded ad and, once it is watched, redeems the reward with the server.
 * UpdateUI, which needs Setup first, waits in one of two ways: on the timer while the reward's own
 * cooldown runs, or on the availability event while no ad is ready. A shorter pause after each
 * watched ad is counted across all buttons and holds the others back too. Redeeming runs on the
 * event system controller instead of this component, so a watched ad is still redeemed when the
 * button has been closed meanwhile.
 */
#include "client/community/AdRewardButton.h"

#include "client/community/AdsController.h"
#include "client/frame/KettlewickConfigurationScriptable.h"
#include "client/frame/input/EventSystemController.h"
#include "client/frame/scenes/LoadingScreen.h"
#include "client/frame/time/Timer.h"
#include "client/server/RequestCallback.h"
#include "client/server/wrappers/LiveOpsValidation.h"
#include "client/ui/text/TimeSpanExtensions.h"
#include "client/ui/text/TooltipLocalizations.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "core/time/TimeSpan.h"
#include "engine/logic/buyables/AdsLogic.h"
#include "engine/protocol/BaseResponse.h"
#include "engine/save/SaveSections.h"
#include "engine/state/buyables/AdsState.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/PerRun.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {
namespace {

constexpr float RedeemDelaySeconds = 3;
// Four seconds longer than the redeem delay, so that input is still blocked when the request goes
// out.
constexpr float RedeemInputBlockSeconds = 7;

// How many buttons are in their pause after a watched ad. Each one adds itself once and must take
// itself off once, or the count would keep buttons disabled.
PerRun<int> s_cooldownCount;

const AdsState& Watches() {
    return *AdsSaveData::Instance().adsState;
}

} // namespace

void AdRewardButton::Describe(Type<AdRewardButton>& type) {
    type.Base<Component>()
        .Field("m_button", &AdRewardButton::m_button)
        .Field("m_startAdBaseCooldown", &AdRewardButton::m_startAdBaseCooldown)
        .OptionalField("m_timerText", &AdRewardButton::m_timerText)
        .Operation("OnButtonClicked", &AdRewardButton::OnButtonClicked);
}

int AdRewardButton::AdsCooldownCount() {
    return *s_cooldownCount;
}

// With an external cooldown, UpdateInteractable leaves the button's state alone and somebody else
// has to set it.
void AdRewardButton::Setup(Ptr<const Velmor::AdReward> adReward, WatchedCallback succesfullyWatchedAdCallback,
                           int genericIdentifier, std::optional<Point> genericPoint, bool hasExternalCooldown) {
    m_adReward = adReward;
    m_succesfullyWatchedAdCallback = std::move(succesfullyWatchedAdCallback);
    m_genericIdentifier = genericIdentifier;
    m_genericPoint = genericPoint;
    m_hasExternalCooldown = hasExternalCooldown;
}

void AdRewardButton::UpdateUI() {
    AdsController::Instance()->UpdateRewardedAdAvailability();
    if (m_timerText) {
        m_timerText->SetText("");
    }
    // Removed first because this method also runs from TimerTick and after each ad; adding again
    // without it would stack subscriptions.
    Timer::OnTimerTick->Remove(this, &AdRewardButton::TimerTick);
    if (const Ref<AdRewardState> state = Watches().adRewardStates.GetOr(m_adReward->Id)) {
        // A reward last watched at 10:00 with a cooldown of 4 hours is available from 14:00.
        // Without a recorded watch the earlier value stays.
        m_adAvailableTime = state->lastTimeWatched.AddHours(m_adReward->adCooldownHours);
    }
    if (m_adAvailableTime > TimeWrapper::UtcNow()) {
        Timer::OnTimerTick->Add(this, &AdRewardButton::TimerTick);
        TimerTick();
        UpdateInteractable();
    } else {
        UpdateAdAvailability(AdsController::RewardedAdIsAvailable());
    }
}

void AdRewardButton::UpdateInteractable() {
    if (!m_hasExternalCooldown) {
        SetInteractable(m_adAvailableTime <= TimeWrapper::UtcNow() && AdsCooldownCount() == 0 &&
                        AdsController::RewardedAdIsAvailable());
    }
}

// Serves both as a direct call and as the event's handler. It drops its subscription and renews it
// only while no ad can be shown, so there is at most one, and it ends once an ad is ready. The
// button's state comes from asking the controller again, not from the argument.
void AdRewardButton::UpdateAdAvailability(bool canShowAd) {
    auto& changed = *AdsController::OnRewardedVideoAvailabilityChanged;
    changed.Remove(this, &AdRewardButton::UpdateAdAvailability);
    UpdateInteractable();
    if (!canShowAd) {
        changed.Add(this, &AdRewardButton::UpdateAdAvailability);
    }
}

void AdRewardButton::SetInteractable(bool interactable) {
    m_button->SetInteractable(interactable);
}

void AdRewardButton::OnButtonClicked() {
    // The cooldown is checked against the saved state once more, since the button may have been
    // enabled before that state last changed.
    if (!AdsLogic::CooldownHasPassedForAd(m_adReward, Watches())) {
        TooltipManager::GlobalMessage(Configuration().m_isTestMode ? "Cooldown for this reward hasn't passed!"
                                                                   : TooltipLocalizations::AdShowFail());
        return;
    }
    // The success callback keeps the button alive, because Redeem needs its reward and its
    // callback. The error callback merely refreshes the display, so a handle that may have gone
    // empty is enough.
    AdsController::Instance()->WatchRewardedVideo(
        m_adReward->placementName, [self = Keep(this)](const std::string& placement) { self->OnWatched(placement); },
        [self = Handle(this)](const AdErrorData& error) {
            error.Report();
            if (self) {
                self->UpdateUI();
            }
        });
}

void AdRewardButton::OnDisable() {
    AdsController::OnRewardedVideoAvailabilityChanged->RemoveAll(this);
    Timer::OnTimerTick->RemoveAll(this);
    // A button closed during its pause must give its count back here, or the others could stay
    // disabled on its account.
    GiveCountBack();
}

void AdRewardButton::TimerTick() {
    const TimeSpan remaining = m_adAvailableTime - TimeWrapper::UtcNow();
    if (remaining <= TimeSpan::Zero()) {
        // UpdateUI unsubscribes this tick and, with the time now past, goes on to ask for an
        // available ad.
        UpdateUI();
    } else if (m_timerText) {
        m_timerText->SetText(TimeSpanExtensions::GetDisplayString(remaining));
    }
}

void AdRewardButton::OnWatched(const std::string& placement) {
    if (IsAlive() && Owner()->IsActiveInHierarchy()) {
        // A second ad watched during the pause neither counts twice nor starts another routine.
        // The count goes up before UpdateUI, so the refresh already sees the pause.
        if (!std::exchange(m_startAdCooldown, true)) {
            ++*s_cooldownCount;
            StartRoutine(CoolDown());
        }
        UpdateUI();
    }
    EventSystemController::Instance()->StartRoutine(Redeem(Keep(this), placement));
}

Routine AdRewardButton::CoolDown() {
    co_await Seconds(m_startAdBaseCooldown);
    GiveCountBack();
}

void AdRewardButton::GiveCountBack() {
    // Both the end of the pause and OnDisable come here; clearing the flag in the same step makes
    // the second call do nothing.
    if (std::exchange(m_startAdCooldown, false)) {
        --*s_cooldownCount;
    }
}

// The button and the placement are taken by value, since the routine goes on long after its caller
// has returned.
Routine AdRewardButton::Redeem(Ref<AdRewardButton> self, std::string placement) {
    LoadingScreen::Show();
    EventSystemController::StartDisableInputTimer(RedeemInputBlockSeconds);
    co_await Seconds(RedeemDelaySeconds);

    const auto endWait = [](const BaseResponse&) {
        LoadingScreen::Hide();
        EventSystemController::ClearDisableInputTimer();
    };
    // The wait ends before the callback runs, so whatever the callback opens is not under the
    // loading screen. The callback runs even for a closed button; only the refresh needs it alive
    // and active.
    const auto reward = [self, endWait](const BaseResponse& answer) {
        endWait(answer);
        if (self->m_succesfullyWatchedAdCallback) {
            self->m_succesfullyWatchedAdCallback(*self, answer);
        }
        if (self->IsAlive() && self->Owner()->IsActiveInHierarchy()) {
            self->UpdateUI();
        }
    };
    const RequestTask request = AdsValidationWrapper::RedeemAd(*self->m_adReward, placement, self->m_genericIdentifier,
                                                               self->m_genericPoint, reward);
    const Ref<RequestCallback<>> outcome = co_await request;
    // A request without an outcome or with a failed status has to end the wait here, or the
    // loading screen would stay up. The empty response is merely a filler, as endWait ignores it.
    if (!outcome || !co_await outcome->RequestCallbackHandlingSuccessStatus()) {
        endWait({});
    }
}

} // namespace Velmor
