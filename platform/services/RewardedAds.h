#pragma once

#include <string>

#include "core/Event.h"

namespace Velmor {

struct AdServiceError {
    int code = 0;
    std::string description;
};

struct AdPlacement {
    std::string name;
    std::string rewardName;
    int rewardAmount = 0;
};

/// An outside service that shows videos, and tells when one has been watched to its end.
class RewardedAds : public Object {
public:
    /// Sends nothing anywhere. Its video is the template "AdPlaceholder", for two seconds.
    static Ref<RewardedAds> MakeLocal();

    virtual std::string Version() const = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetDebugLogging(bool on) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void Init(const std::string& applicationKey) = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual bool IsVideoAvailable() const = 0;
    virtual void ShowVideo(const std::string& placement) = 0;

    Event<bool> OnAvailabilityChanged;
    Event<> OnOpened;
    Event<> OnStarted;
    Event<> OnClicked;
    Event<> OnEnded;
    Event<const AdPlacement&> OnRewarded;
    Event<> OnClosed;
    Event<const AdServiceError&> OnShowFailed;
};

} // namespace Velmor
