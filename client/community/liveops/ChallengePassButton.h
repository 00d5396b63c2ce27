#pragma once

#include "platform/assets/AssetReference.h"
#include "platform/scene/Component.h"

namespace Velmor {

class ChallengePassProgress;
class Image;
class Label;

/// The challenge pass on the main screen: the level reached, the way to the next, its reward and the time left.
class ChallengePassButton final : public Component {
public:
    static void Describe(Type<ChallengePassButton>& type);

    void ShowChallengePassButton();
    void HideChallengePassButton();
    void ShowChallengePassMenu();
    void RefreshChallengePassInfo();
    void UpdateTimer();
    void PlayLevelUpEffect(int /*level*/) {}

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ChallengePassPointSpawned();
    void SetUIProgressBar(float progress) const;
    void SetUIText(int currentLevel, int maxLevel) const;
    void SetRewardImage(const ChallengePassProgress& progress) const;

    Handle<Image> m_progressBarMask;
    Handle<Label> m_levelText;
    Handle<Label> m_timerText;
    Handle<Image> m_rewardImage;
    std::vector<Handle<Image>> m_levelIndicators;
    AssetReference m_unclaimedSprite;
    AssetReference m_claimedSprite;
    AssetReference m_unlimitedEnergySprite;
    int m_previousLevel = 0;
};

} // namespace Velmor
