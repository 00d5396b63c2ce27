#pragma once

#include "client/ui/lists/MenuItemDisplay.h"
#include "core/Format.h"
#include "engine/state/liveops/ChallengePassProgress.h"
#include "platform/assets/AssetReference.h"
#include "platform/math/Color.h"

namespace Velmor {

class Button;
class Image;
class Label;
class MissionRewardDisplay;
class SceneObject;
class UIRotateTween;
class UIScaleTween;

/// One row of a challenge pass: its free reward and its premium one.
struct ChallengePassRewardPair {
    bool operator==(const ChallengePassRewardPair& other) const {
        return m_freeReward.index == other.m_freeReward.index && m_freeReward.reward == other.m_freeReward.reward;
    }

    ChallengePassProgress::ChallengePassRewardStatus m_freeReward;
    ChallengePassProgress::ChallengePassRewardStatus m_premiumReward;
};

/// A row of the pass window, with both rewards and whether each can be taken.
class ChallengePassItemDisplay final : public MenuItemDisplay<ChallengePassRewardPair> {
public:
    static constexpr int InfiniteEnergyMinutes = 30;

    static void Describe(Type<ChallengePassItemDisplay>& type);

    std::string ObjectNameSuffix() const override { return Format("{0}", m_item.m_freeReward.index + 1); }
    void FreeClicked();
    void PremiumClicked();

    /// The picture of one track's reward, where what it brings flies from.
    const Handle<Image>& RewardImage(bool premium) const { return premium ? m_premiumImage : m_freeImage; }

private:
    void SetItemInternal(const ChallengePassRewardPair& item) override;

    Handle<MissionRewardDisplay> m_freeRewardDisplay;
    Handle<MissionRewardDisplay> m_premiumRewardDisplay;
    Handle<Button> m_freeButton;
    Handle<Button> m_premiumButton;
    Handle<Label> m_freeRewardAmount;
    Handle<Label> m_premiumRewardAmount;
    Handle<UIScaleTween> m_freeScaleTween;
    Handle<UIScaleTween> m_premiumScaleTween;
    Handle<UIRotateTween> m_lockRotateTween;
    Handle<Image> m_freeImage;
    Handle<Image> m_premiumImage;
    Handle<SceneObject> m_levelLockImg;
    Handle<SceneObject> m_fadeImg;
    Handle<SceneObject> m_premiumLockImage;
    Handle<Label> m_levelText;
    Handle<Image> m_levelBackground;
    AssetReference m_ashievedImage;
    AssetReference m_unashievedImage;
    AssetReference m_infEnergySprite;
    Ref<ChallengePassProgress> m_challengeProgress;
};

/// A row of a pass laid out as one tier, with both tracks' displays and the colour of whether it was claimed. It has no
/// behaviour of its own.
class ChallengePassLevelTier final : public MenuItemDisplay<ChallengePassRewardPair> {
public:
    static void Describe(Type<ChallengePassLevelTier>& type);

    std::string ObjectNameSuffix() const override { return ""; }

private:
    void SetItemInternal(const ChallengePassRewardPair& /*item*/) override {}

    Handle<ChallengePassItemDisplay> m_freeDisplayItem;
    Handle<ChallengePassItemDisplay> m_premiumDisplayItem;
    Handle<Image> m_background;
    Color m_claimedColor;
    Color m_unclaimedColor;
    Handle<Label> m_levelText;
};

} // namespace Velmor
