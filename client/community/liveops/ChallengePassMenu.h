#pragma once

#include "client/community/liveops/ChallengePassItemDisplay.h"
#include "client/ui/lists/OrganizedMenu.h"
#include "engine/state/liveops/ChallengePassProgress.h"
#include "platform/animation/Curve.h"
#include "platform/scene/Routine.h"

namespace Velmor {

class Button;
class Image;
class Label;
class ResourceRecord;
class ScrollView;
class Slider;
class UiRect;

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
