/*
 * Shows the pass window: a row per level, progress to the next level, time left and the button to
 * buy premium. OnShow takes the saved progress into m_challengePassProgress, builds m_allRewards
 * from it, hands the rows to the list and then scrolls to the one that matters. The progress and
 * timer methods work on that held reference until OnHide drops it. Resource changes are listened
 * to between OnShow and OnHide.
 */
#include "client/community/liveops/ChallengePassMenu.h"

#include "client/community/liveops/ChallengePassMenuShared.h"
#include "client/frame/input/EventSystemController.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "core/Lists.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/liveops/ChallengePass.h"
#include "engine/data/liveops/ChallengePassData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/resources/ResourceRecord.h"
#include "platform/animation/Motion.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/Slider.h"

namespace Velmor {

using namespace ChallengePassMenuShared;
// Returned by value, so assigning to the result leaves the save alone. The manager has a helper of
// the same name that returns a reference and is used to replace the progress.
Ref<ChallengePassProgress> ChallengePassMenuShared::SavedProgress() {
    return ChallengePassSaveData::Instance().challengePassProgress;
}

void ChallengePassMenu::Describe(Type<ChallengePassMenu>& type) {
    type.Base<OrganizedMenu<>>()
        .Field("m_buyPremiumButton", &ChallengePassMenu::m_buyPremiumButton)
        .Field("m_scrollView", &ChallengePassMenu::m_scrollView)
        .Field("m_scrollTime", &ChallengePassMenu::m_scrollTime)
        .Field("m_scrollCurve", &ChallengePassMenu::m_scrollCurve)
        .Field("m_challengePassProgressBar", &ChallengePassMenu::m_challengePassProgressBar)
        .Field("m_challengePassProgressText", &ChallengePassMenu::m_challengePassProgressText)
        .Field("m_challengePassProgressLevelText", &ChallengePassMenu::m_challengePassProgressLevelText)
        .Field("m_challengePassTimerText", &ChallengePassMenu::m_challengePassTimerText)
        .Field("m_rewardBubble", &ChallengePassMenu::m_rewardBubble)
        .Field("m_rewardImg", &ChallengePassMenu::m_rewardImg)
        .Field("m_rewardAmount", &ChallengePassMenu::m_rewardAmount)
        .Operation("BuyPremiumClick", &ChallengePassMenu::BuyPremiumClick);
}

// Gives one pair per row in table order, so position, row index and level minus one agree;
// CheckForUnclaimed relies on that.
std::vector<ChallengePassRewardPair> ChallengePassMenu::GetChallengePassRewardStatuses(
    const ChallengePassProgress& progress) {
    std::vector<ChallengePassRewardPair> pairs;
    const std::vector<ChallengePassRewardRow>& rows = progress.RewardTable()->rewardRows;
    for (int i = 0; i < CountOf(rows); ++i) {
        // At currentLevel 2, rows 0 and 1 are reached and row 2 is not. The premium side also
        // needs canRedeemPremium, so without the purchase it counts as not reached at any level.
        const bool reached = i < progress.currentLevel;
        pairs.push_back(
            {ChallengePassProgress::CalculateRewardStatus(i, reached, false, progress.redeemedFreemium, rows.at(i)),
             ChallengePassProgress::CalculateRewardStatus(i, reached && progress.canRedeemPremium, true,
                                                          progress.redeemedPremium, rows.at(i))});
    }
    return pairs;
}

// Parts that are zero are left out: 2 days and 5 minutes give "2D 5M". Less than a minute, or a
// time already past, gives an empty text.
std::string ChallengePassMenu::TimeLeftText(TimeSpan left) {
    std::string text;
    if (left.Days() > 0) {
        text += Format("{0}D ", left.Days());
    }
    if (left.Hours() > 0) {
        text += Format("{0}H ", left.Hours());
    }
    if (left.Minutes() > 0) {
        text += Format("{0}M", left.Minutes());
    }
    return text;
}

void ChallengePassMenu::OnShow() {
    m_challengePassProgress = SavedProgress();
    m_rewardBubble->SetActive(false);
    if (m_challengePassProgress && m_challengePassProgress->challengePass) {
        // Filled before Setup, because the sort value of each row is worked out from the size of
        // this list.
        m_allRewards = GetChallengePassRewardStatuses(*m_challengePassProgress);
        Setup(m_allRewards);
        // The record of the price may not exist yet, so every change of any is heard and sorted out.
        ResourceRecord::OnAnyResourceAdded.Add(this, &ChallengePassMenu::OnPremiumCurrencyChanged);
        ResourceRecord::OnAnyResourceRemoved.Add(this, &ChallengePassMenu::OnPremiumCurrencyChanged);
        m_headline->SetText(LocalizationExtensions::GetLocalizedName(*m_challengePassProgress->ChallengePassData()));
        RefreshBuyPremiumButton();
    } else {
        m_allRewards.clear();
        Setup({});
        m_buyPremiumButton->Owner()->SetActive(false);
    }
    OrganizedMenu::OnShow();
    m_scrollView->SetVerticalPosition(1);
    UpdateCurrentProgression();
    UpdateTimer();
    // Comes last, when the rows have been handed over and the view is at the top, since it looks
    // for a row to scroll to.
    CheckForUnclaimed();
}

void ChallengePassMenu::OnHide() {
    // Progress being held is the sign that OnShow may have subscribed, so it is dropped at the
    // very end. Clearing it earlier would skip the Remove calls and leave a hidden menu listening.
    if (m_challengePassProgress) {
        ResourceRecord::OnAnyResourceAdded.Remove(this, &ChallengePassMenu::OnPremiumCurrencyChanged);
        ResourceRecord::OnAnyResourceRemoved.Remove(this, &ChallengePassMenu::OnPremiumCurrencyChanged);
        rewardCount = 0;
        m_rewardBubble->SetActive(false);
    }
    m_challengePassProgress = nullptr;
}

void ChallengePassMenu::SetupSortOptions() {
    m_defaultSortOption.m_intParamFunc = [this](const ChallengePassRewardPair& pair) {
        return IndexSortParameter(pair);
    };
}

int ChallengePassMenu::IndexSortParameter(const ChallengePassRewardPair& pair) const {
    // Turns the order round so that earlier levels get larger values: with 10 rows, index 0 gives
    // 10 and index 9 gives 1.
    return CountOf(m_allRewards) - pair.m_freeReward.index;
}

void ChallengePassMenu::UpdateCurrentProgression() {
    if (!m_challengePassProgress || !m_challengePassProgress->challengePass) {
        return;
    }
    const Ptr<const ChallengePassRewardRow> next = m_challengePassProgress->NextRewardRow();
    if (!next) {
        return;
    }
    // Shows the level being worked towards, so a player at level 3 sees 4.
    m_challengePassProgressLevelText->SetText(Format("{0}", m_challengePassProgress->currentLevel + 1));
    const float progression = m_challengePassProgress->CurrentProgression();
    m_challengePassProgressBar->SetValueQuietly(progression);
    // With 30 points of 50 the text is "30 / 50"; once the bar is full the numbers are dropped.
    m_challengePassProgressText->SetText(
        progression >= 1 ? "" : Format("{0} / {1}", m_challengePassProgress->currentPoints, next->pointsRequired));
}

void ChallengePassMenu::UpdateTimer() {
    if (!m_challengePassProgress || !m_challengePassProgress->challengePass) {
        m_challengePassTimerText->SetText("");
        return;
    }
    m_challengePassTimerText->SetText(
        TimeLeftText(m_challengePassProgress->challengePass->endTime - TimeWrapper::UtcNow()));
}

void ChallengePassMenu::CheckForUnclaimed() {
    // Finds the first row with something to collect on either track, or failing that the first
    // level not yet reached. With levels 1 to 3 collected and level 4 locked, the target is
    // position 3. A locked premium reward doesn't count by itself, or a player without premium
    // would always stop at the first row.
    const auto target = std::ranges::find_if(m_allRewards, [](const ChallengePassRewardPair& pair) {
        return pair.m_freeReward.status == RewardStatus::Unlocked ||
               pair.m_premiumReward.status == RewardStatus::Unlocked ||
               pair.m_freeReward.status == RewardStatus::Locked;
    });
    Component& runner = *EventSystemController::Instance();
    if (target != m_allRewards.end()) {
        // The position in m_allRewards is used as a child index, so the rows must stand in the
        // list in the same order. The routine runs on the EventSystemController and can therefore
        // outlast the menu.
        runner.StartRoutine(ScrollToDisplay(this, static_cast<int>(target - m_allRewards.begin()), nullptr));
    } else {
        const Handle<Transform> content = m_scrollRect->Content()->GetTransform();
        runner.StartRoutine(ScrollToDisplay(
            this, 0, content->ChildCount() > 0 ? Handle<UiRect>(UiRect::Of(content->Child(0))) : nullptr));
    }
}

Routine ChallengePassMenu::ScrollToDisplay(Handle<ChallengePassMenu> menu, int childIndex, Handle<UiRect> child) {
    // Position 1 is the top. Going there and stopping leftover movement gives the animation below
    // a known start, and for index 0 it is already the whole job.
    menu->m_scrollRect->SetVerticalPosition(1);
    menu->m_scrollRect->StopMovement();
    if (childIndex == 0) {
        co_return;
    }
    // Newly made rows need the rest of the frame to be laid out before their position can be
    // measured. The menu may be destroyed during the wait, hence the second look at the handle.
    co_await EndOfFrame();
    if (!menu) {
        co_return;
    }
    const Handle<UiRect> content = menu->m_scrollRect->Content();
    // An index beyond the existing rows leaves child null, and the routine then ends with the view
    // at the top.
    if (!child && childIndex < content->GetTransform()->ChildCount()) {
        child = UiRect::Of(content->GetTransform()->Child(childIndex));
    }
    if (!child) {
        co_return;
    }
    Animate(menu->m_scrollRect, &ScrollView::SetVerticalPosition, 1.0f, menu->m_scrollRect->PositionShowing(*child).y,
            menu->m_scrollTime)
        .SetEase(menu->m_scrollCurve);
    // Input is off for as long as the scroll lasts, so that a drag can't pull against the
    // animation.
    EventSystemController::StartDisableInputTimer(menu->m_scrollTime);
}

} // namespace Velmor
