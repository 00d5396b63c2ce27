#pragma once

#include <functional>

#include "client/frame/Singleton.h"
#include "core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/PerRun.h"
#include "platform/services/RewardedAds.h"

namespace Velmor {

/// Why a video could not be shown.
struct AdErrorData {
    enum class AdErrorType { Unhandled, Controller, AdsService };

    /// Logs it, and tells the player that there is no video.
    void Report() const;

    AdErrorType m_errorType = AdErrorType::Unhandled;
    AdServiceError m_serviceError;
};

/// The game's one link to the service of rewarded videos.
class AdsController final : public LazyLoadSingleton<AdsController> {
public:
    using AvailabilityChangeDelegate = Event<bool>;
    /// Gets the name of the placement.
    using RewardCallback = std::function<void(const std::string&)>;
    using ErrorCallback = std::function<void(const AdErrorData&)>;

    static void Describe(Type<AdsController>& type);

    /// As the service last reported it.
    static bool RewardedAdIsAvailable() { return Instance()->m_available; }

    void SetupAgent();
    void UpdateRewardedAdAvailability();
    void WatchRewardedVideo(const std::string& placement, RewardCallback rewardCallback, ErrorCallback errorCallback);

    static inline PerRun<AvailabilityChangeDelegate> OnRewardedVideoAvailabilityChanged;

private:
    void OnStart() override;
    void OnApplicationFocus(bool focused) override;
    void OnAvailabilityChanged(bool canShowAd);
    void OnRewarded(const AdPlacement& placement);
    void OnShowFailed(const AdServiceError& error);

    RewardCallback m_rewardedVideoSuccessCallback;
    ErrorCallback m_rewardedVideoErrorCallback;
    bool m_available = false;
};

/// For developers: starts the service with its own logging on, and plays a video.
class AdsMediationTest final : public Component {
public:
    static void Describe(Type<AdsMediationTest>& type);

    void ShowRewardedVideo();

private:
    void OnStart() override;
};

} // namespace Velmor
