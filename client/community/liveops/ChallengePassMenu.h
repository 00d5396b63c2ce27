#pragma once

#include "client/ui/lists/OrganizedMenu.h"
#include "core/Format.h"
#include "engine/state/liveops/ChallengePassProgress.h"
#include "platform/animation/Curve.h"
#include "platform/math/Color.h"
#include "platform/scene/Routine.h"

namespace Velmor {

class Button;
class Image;
class Label;
class MissionRewardDisplay;
class ResourceRecord;
class ScrollView;
class Slider;
class UIRotateTween;
class UIScaleTween;
class UiRect;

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

/// The window of the running challenge pass: its rows, the points towards the next, the time left, and the premium
/// track for sale.
class ChallengePassMenu final : public OrganizedMenu<ChallengePassRewardPair> {
public:
    static void Describe(Type<ChallengePassMenu>& type);

    static std::vector<ChallengePassRewardPair> GetChallengePassRewardStatuses(const ChallengePassProgress& progress);
    /// "2D 5H 3M", empty below one minute.
    static std::string TimeLeftText(TimeSpan left);

    /// Rows sort by this, highest first, so the first row is at the top.
    int IndexSortParameter(const ChallengePassRewardPair& pair) const;
    bool CanBuyPremium() const;
    void BuyPremiumClick();
    bool RedeemPending() const { return m_redeemPending; }

private:
    void OnShow() override;
    void OnHide() override;
    void SetupFilterGroups() override {}
    void SetupSortOptions() override;
    void DisplayClicked(Display& display, const Display::ClickArguments& arguments) override;

    void OnPremiumCurrencyChanged(ResourceRecord& record, int change);
    void RefreshBuyPremiumButton();
    void UpdateCurrentProgression();
    void UpdateTimer();
    void CheckForUnclaimed();
    /// Runs on the input controller, so that it outlives the window.
    static Routine ScrollToDisplay(Handle<ChallengePassMenu> menu, int childIndex, Handle<UiRect> child);
    void RedeemReward(ChallengePassProgress::ChallengePassRewardStatus status, Handle<Display> display);
    void BuyPremium(Ref<ChallengePassProgress> progress);
    void ShowAll();

    std::vector<ChallengePassRewardPair> m_allRewards;
    Handle<Button> m_buyPremiumButton;
    Handle<ScrollView> m_scrollView;
    float m_scrollTime = 0.5f;
    Curve m_scrollCurve;
    Ref<ChallengePassProgress> m_challengePassProgress;
    Handle<Slider> m_challengePassProgressBar;
    Handle<Label> m_challengePassProgressText;
    Handle<Label> m_challengePassProgressLevelText;
    Handle<Label> m_challengePassTimerText;
    Handle<SceneObject> m_rewardBubble;
    Handle<Image> m_rewardImg;
    Handle<Label> m_rewardAmount;
    int rewardCount = 0;
    /// A redemption is on its way to the server; another tap waits for it.
    bool m_redeemPending = false;
};

} // namespace Velmor
