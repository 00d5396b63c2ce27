#pragma once

#include <functional>
#include <optional>

#include "core/time/DateTime.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/board/grid/Point.h"
#include "engine/data/buyables/AdReward.h"
#include "platform/scene/Component.h"

namespace Velmor {

class Button;
class Label;
struct BaseResponse;

/// The button of every offer that is paid for by watching a video. It plays the video, has the server confirm the
/// watch, and then leaves the reward to its owner.
class AdRewardButton final : public Component {
public:
    /// It runs even if the button is gone by then.
    using WatchedCallback = std::function<void(AdRewardButton&, const BaseResponse&)>;

    static void Describe(Type<AdRewardButton>& type);

    /// How many buttons have just had a video watched. While any has, no button comes on.
    static int AdsCooldownCount();

    /// Nothing shows until UpdateUI. An owner with a cooldown of its own calls SetInteractable itself.
    void Setup(Ptr<const Velmor::AdReward> adReward, WatchedCallback succesfullyWatchedAdCallback,
               int genericIdentifier = 0, std::optional<Point> genericPoint = std::nullopt,
               bool hasExternalCooldown = false);
    void UpdateUI();
    void UpdateInteractable();
    void UpdateAdAvailability(bool canShowAd);
    void SetInteractable(bool interactable);
    void OnButtonClicked();

    Ptr<const Velmor::AdReward> AdReward() const { return m_adReward; }
    int GenericIdentifier() const { return m_genericIdentifier; }
    std::optional<Point> GenericPoint() const { return m_genericPoint; }

private:
    void OnDisable() override;
    void TimerTick();
    void OnWatched(const std::string& placement);
    Routine CoolDown();
    void GiveCountBack();
    /// Runs on the input gate, since the button may be hidden meanwhile.
    static Routine Redeem(Ref<AdRewardButton> self, std::string placement);

    Handle<Button> m_button;
    Handle<Label> m_timerText;
    float m_startAdBaseCooldown = 2;

    Ptr<const Velmor::AdReward> m_adReward;
    DateTime m_adAvailableTime = TimeWrapper::MinValue;
    int m_genericIdentifier = 0;
    std::optional<Point> m_genericPoint;
    WatchedCallback m_succesfullyWatchedAdCallback;
    bool m_hasExternalCooldown = false;
    /// It has raised the shared count.
    bool m_startAdCooldown = false;
};

} // namespace Velmor
