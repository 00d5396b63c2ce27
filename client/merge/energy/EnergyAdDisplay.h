#pragma once

#include "platform/assets/AssetReference.h"
#include "platform/scene/Transform.h"

namespace Velmor {

class AdReward;
class AdRewardButton;
class Label;
struct BaseResponse;

/// The offer of energy for watching a video.
class EnergyAdDisplay final : public Component {
public:
    static void Describe(Type<EnergyAdDisplay>& type);

    void Setup();
    void UpdateUI();
    /// In place of the authored one.
    void SetAdReward(Ptr<const AdReward> adReward) { m_adReward = adReward; }
    void SuccessfulAdCallback(AdRewardButton& button, const BaseResponse& response);

private:
    AssetReference m_energySpriteRef;
    AssetReference m_rewardSound;
    /// The name of the reward's asset.
    std::string m_adRewardScriptable;
    Handle<AdRewardButton> m_adRewardButton;
    Handle<Label> m_amountText;

    Ptr<const AdReward> m_adReward;
};

} // namespace Velmor
