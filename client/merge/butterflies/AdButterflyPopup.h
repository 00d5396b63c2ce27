#pragma once

#include "client/community/AdRewardButton.h"
#include "client/ui/windows/Window.h"

namespace Velmor {

class AdRewardScriptable;
class Image;
struct GridItemReward;

/// One of the ad butterfly's gifts, with the button that earns it.
class AdButterflyRewardDisplay final : public Component {
public:
    static void Describe(Type<AdButterflyRewardDisplay>& type);

    void SetReward(const GridItemReward& reward, AdRewardButton::WatchedCallback callback);

private:
    void OnDestroy() override;

    Handle<Image> m_rewardImage;
    Handle<Label> m_rewardAmountText;
    Handle<AdRewardButton> m_adRewardButton;
    Ptr<const AdRewardScriptable> m_adRewardScriptable;
};

/// Offers the ad butterfly's gifts. The one that is chosen arrives in a bubble.
class AdButterflyPopup final : public Window {
public:
    static void Describe(Type<AdButterflyPopup>& type);

    void SetupSample() override;

private:
    void OnShow() override;
    void ShowChoices(const std::vector<GridItemReward>& choices);
    void SuccessfulAdCallback(const AdRewardButton& button);

    std::vector<Handle<AdButterflyRewardDisplay>> m_displays;
};

} // namespace Velmor
