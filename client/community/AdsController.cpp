/*
 * Links the rewarded video service to the game. The controller attaches its handlers to the
 * service once the player's id is known, or at once when the game is offline. A caller hands
 * WatchRewardedVideo two callbacks, which are kept in the controller until the service reports a
 * reward or a failure and one of them is run. Availability reports are stored and passed on
 * through an event that the rest of the game can listen to. The test component starts the service
 * itself but plays its video through the same controller.
 */
#include "client/community/AdsController.h"

#include "client/frame/KettlewickConfigurationScriptable.h"
#include "client/frame/input/EventSystemController.h"
#include "client/server/login/AuthManager.h"
#include "client/ui/text/TooltipLocalizations.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "core/Format.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/Log.h"
#include "platform/services/Service.h"

namespace Velmor {
namespace {

/// Keeps a tap that was meant for the video from reaching the game.
constexpr float InputBlockSeconds = 2;

RewardedAds& Ads() {
    return Service<RewardedAds>::Get();
}

} // namespace

// Builds one text per kind of error and logs it in full. A service error with code 7 and
// description "No video" becomes "(7) No video". The player sees that text in test mode only, and
// otherwise a localized message without details.
void AdErrorData::Report() const {
    const std::string text = m_errorType == AdErrorType::AdsService
                                 ? Format("({0}) {1}", m_serviceError.code, m_serviceError.description)
                             : m_errorType == AdErrorType::Controller ? "AdController AdError"
                                                                      : "Unhandled AdError";
    Log::Error(text);
    TooltipManager::GlobalMessage(Configuration().m_isTestMode ? text : TooltipLocalizations::AdShowFail());
}

void AdsController::Describe(Type<AdsController>& type) {
    type.Base<Component>();
}

// The handlers and the user id are in place before Init, so that whatever the service reports
// while starting already finds them.
void AdsController::SetupAgent() {
    RewardedAds& ads = Ads();
    ads.OnAvailabilityChanged.Add(this, &AdsController::OnAvailabilityChanged);
    ads.OnRewarded.Add(this, &AdsController::OnRewarded);
    ads.OnShowFailed.Add(this, &AdsController::OnShowFailed);
    ads.OnOpened.Add(this, [] { Log::Info("[AdsController] The video has opened"); });
    ads.OnStarted.Add(this, [] { Log::Info("[AdsController] The video has started"); });
    ads.OnClicked.Add(this, [] { Log::Info("[AdsController] The video was tapped"); });
    ads.OnClosed.Add(this, [] { Log::Info("[AdsController] The video has closed"); });
    ads.OnEnded.Add(this, [] {
        EventSystemController::StartDisableInputTimer(InputBlockSeconds);
        Log::Info("[AdsController] The video has ended");
    });

    ads.SetUserId(AuthManager::Instance()->FirebaseId);
    ads.ValidateIntegration();
    Log::Info("[AdsController] Service version " + ads.Version());
    ads.Init(Configuration().m_adsApplicationKey);
}

// Asks the service directly and treats the answer like a report of its own, so the stored flag and
// the listeners are updated even if nothing has changed.
void AdsController::UpdateRewardedAdAvailability() {
    OnAvailabilityChanged(Ads().IsVideoAvailable());
}

// Input is blocked before availability is checked, so a refused request blocks it too. The
// callbacks are replaced only when a video is really shown. Without one, the error callback runs
// before this method returns, and may be left out.
void AdsController::WatchRewardedVideo(const std::string& placement, RewardCallback rewardCallback,
                                       ErrorCallback errorCallback) {
    EventSystemController::StartDisableInputTimer(InputBlockSeconds);
    if (Ads().IsVideoAvailable()) {
        m_rewardedVideoSuccessCallback = std::move(rewardCallback);
        m_rewardedVideoErrorCallback = std::move(errorCallback);
        Ads().ShowVideo(placement);
    } else if (errorCallback) {
        errorCallback({AdErrorData::AdErrorType::Controller});
    }
}

// Online with no id yet, the setup waits for the login to deliver one, since SetupAgent passes the
// id to the service. Offline nothing is waited for, and the id passed on may be empty.
void AdsController::OnStart() {
    if (!Configuration().IsOnline() || !AuthManager::Instance()->FirebaseId.empty()) {
        SetupAgent();
    } else {
        AuthManager::Instance()->m_onFirebaseIdReceived.Add(this, &AdsController::SetupAgent);
    }
}

void AdsController::OnApplicationFocus(bool focused) {
    Log::Info(Format("[AdsController] Paused: {0}", !focused));
    Ads().SetPaused(!focused);
}

// The flag is stored before the event is raised, so a listener that calls RewardedAdIsAvailable
// gets the new value.
void AdsController::OnAvailabilityChanged(bool canShowAd) {
    Log::Info(Format("[AdsController] A video is available: {0}", canShowAd));
    m_available = canShowAd;
    OnRewardedVideoAvailabilityChanged->Raise(canShowAd);
}

// The success callback gets the placement name as the service reports it, not the one given to
// WatchRewardedVideo. Without a success callback the error callback runs instead, and with neither
// this throws.
void AdsController::OnRewarded(const AdPlacement& placement) {
    Log::Info(Format("[AdsController] Rewarded with {0} {1}", placement.rewardAmount, placement.rewardName));
    if (m_rewardedVideoSuccessCallback) {
        m_rewardedVideoSuccessCallback(placement.name);
    } else if (m_rewardedVideoErrorCallback) {
        m_rewardedVideoErrorCallback({AdErrorData::AdErrorType::Controller});
    } else {
        throw InvalidOperationException("Could call video reward callbacks");
    }
}

// Wraps the service's error so that Report can print its code and description. A caller that gave
// no error callback hears nothing.
void AdsController::OnShowFailed(const AdServiceError& error) {
    if (m_rewardedVideoErrorCallback) {
        m_rewardedVideoErrorCallback({AdErrorData::AdErrorType::AdsService, error});
    }
}

void AdsMediationTest::Describe(Type<AdsMediationTest>& type) {
    type.Base<Component>().Operation("ShowRewardedVideo", &AdsMediationTest::ShowRewardedVideo);
}

// Validation and debug logging come before Init, so the log covers the start of the service.
void AdsMediationTest::OnStart() {
    Ads().ValidateIntegration();
    Ads().SetDebugLogging(true);
    Ads().Init(Configuration().m_adsApplicationKey);
}

// The callbacks run only if AdsController has attached its handlers in SetupAgent. Report is a
// member function, and std::function calls it on the error it is given.
void AdsMediationTest::ShowRewardedVideo() {
    AdsController::Instance()->WatchRewardedVideo(
        "EnergyRefill", [](const std::string&) { Log::Info("Successfully watched Rewarded Ad!"); },
        &AdErrorData::Report);
}

} // namespace Velmor
