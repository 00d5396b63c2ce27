/*
 * Acts out a rewarded video without an ad service. Init makes a video available, and ShowVideo
 * then starts Play, a coroutine that raises the events in order around a timed wait. Before Init,
 * or while a video plays, ShowVideo raises OnShowFailed instead.
 */
#include "platform/services/RewardedAds.h"

#include "platform/assets/Instantiate.h"
#include "platform/scene/Task.h"
#include "platform/scene/Transform.h"

namespace Velmor {
namespace {

class LocalRewardedAds final : public RewardedAds {
public:
    std::string Version() const override { return "local"; }
    void SetUserId(const std::string&) override {}
    void SetDebugLogging(bool) override {}
    void ValidateIntegration() override {}
    void Init(const std::string&) override { SetAvailable(true); }
    void SetPaused(bool) override {}
    bool IsVideoAvailable() const override { return m_available; }

    void ShowVideo(const std::string& placement) override {
        if (m_available) {
            Play(placement);
        } else {
            OnShowFailed.Raise({1, "No video is ready"});
        }
    }

private:
    static constexpr float VideoSeconds = 2;

    void SetAvailable(bool available) {
        // Stored before the event, so a listener that asks IsVideoAvailable gets the new value.
        m_available = available;
        OnAvailabilityChanged.Raise(available);
    }

    // Takes the placement by value, because the coroutine outlives the ShowVideo call whose
    // reference it came from.
    Task<> Play(std::string placement) {
        Instantiate<Transform>("AdPlaceholder", nullptr)->Owner()->Destroy(VideoSeconds);
        SetAvailable(false);
        OnOpened.Raise();
        OnStarted.Raise();
        co_await Seconds(VideoSeconds);
        OnEnded.Raise();
        OnRewarded.Raise({placement, "reward", 1});
        OnClosed.Raise();
        SetAvailable(true);
    }

    bool m_available = false;
};

} // namespace

Ref<RewardedAds> RewardedAds::MakeLocal() {
    return MakeRef<LocalRewardedAds>();
}

} // namespace Velmor
