/*
 * Keeps the main-screen button in step with the saved ChallengePassProgress: level, progress bar,
 * next reward and countdown. OnStart puts two callbacks into the ChallengePassManager, which show
 * or hide the button as a pass starts or ends, and OnDestroy empties them. Between OnEnable and
 * OnDisable the button also refreshes on new pass points and on timer ticks.
 * RefreshChallengePassInfo and UpdateTimer read the save section anew on each call, so neither
 * depends on the other having run first.
 */
#include "client/community/liveops/ChallengePassButton.h"

#include "client/community/liveops/ChallengePassManager.h"
#include "client/community/liveops/ChallengePassMenu.h"
#include "client/designdata/board/GridItemScriptable.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/frame/time/Timer.h"
#include "client/ui/text/TimeSpanExtensions.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Format.h"
#include "core/Lists.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/liveops/ChallengePass.h"
#include "engine/data/liveops/ChallengePassData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/liveops/ChallengePassPoint.h"
#include "engine/state/liveops/ChallengePassProgress.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmor {
namespace {

// A pass whose time is over counts as none here, so callers need a single null check. The saved
// progress itself is left untouched; the manager is what settles and clears it.
Ref<ChallengePassProgress> ActiveProgress() {
    const Ref<ChallengePassProgress> progress = ChallengePassSaveData::Instance().challengePassProgress;
    return progress && progress->ChallengeActive() ? progress : nullptr;
}

} // namespace

void ChallengePassButton::Describe(Type<ChallengePassButton>& type) {
    type.Base<Component>()
        .Field("m_progressBarMask", &ChallengePassButton::m_progressBarMask)
        .Field("m_levelText", &ChallengePassButton::m_levelText)
        .Field("m_timerText", &ChallengePassButton::m_timerText)
        .Field("m_rewardImage", &ChallengePassButton::m_rewardImage)
        .Field("m_levelIndicators", &ChallengePassButton::m_levelIndicators)
        .Field("m_unclaimedSprite", &ChallengePassButton::m_unclaimedSprite)
        .Field("m_claimedSprite", &ChallengePassButton::m_claimedSprite)
        .Field("m_unlimitedEnergySprite", &ChallengePassButton::m_unlimitedEnergySprite)
        .Operation("ShowChallengePassMenu", &ChallengePassButton::ShowChallengePassMenu);
}

void ChallengePassButton::OnStart() {
    if (const Handle<ChallengePassManager> manager = ChallengePassManager::Instance()) {
        // The manager holds one function per event, so this replaces whatever was set before.
        // OnDisable leaves both callbacks in place, because a hidden button must still hear of a
        // new pass in order to show itself again.
        manager->OnChallengePassActivated = [self = Handle<ChallengePassButton>(this)] {
            if (self) {
                self->ShowChallengePassButton();
            }
        };
        manager->OnChallengePassDeactivated = [self = Handle<ChallengePassButton>(this)] {
            if (self) {
                self->HideChallengePassButton();
            }
        };
    }
    const Ref<ChallengePassProgress> progress = ActiveProgress();
    if (!progress) {
        HideChallengePassButton();
        return;
    }
    m_previousLevel = progress->currentLevel;
    UpdateTimer();
    RefreshChallengePassInfo();
}

// Both subscriptions have their counterpart in OnDisable. One added here without a matching Remove
// there would go on calling a disabled button.
void ChallengePassButton::OnEnable() {
    ChallengePassPoint::ChallengePassPointCreatedEvent.Add(this, &ChallengePassButton::ChallengePassPointSpawned);
    Timer::OnTimerTick->Add(this, &ChallengePassButton::UpdateTimer);
}

void ChallengePassButton::OnDisable() {
    ChallengePassPoint::ChallengePassPointCreatedEvent.Remove(this, &ChallengePassButton::ChallengePassPointSpawned);
    Timer::OnTimerTick->Remove(this, &ChallengePassButton::UpdateTimer);
}

void ChallengePassButton::OnDestroy() {
    // The manager outlives the scene, and must not call a button that has gone.
    if (const Handle<ChallengePassManager> manager = ChallengePassManager::Instance()) {
        manager->OnChallengePassActivated = nullptr;
        manager->OnChallengePassDeactivated = nullptr;
    }
}

void ChallengePassButton::ChallengePassPointSpawned() {
    RefreshChallengePassInfo();
}

void ChallengePassButton::ShowChallengePassButton() {
    Owner()->SetActive(true);
    RefreshChallengePassInfo();
    UpdateTimer();
}

void ChallengePassButton::HideChallengePassButton() {
    Owner()->SetActive(false);
}

void ChallengePassButton::ShowChallengePassMenu() {
    WindowManager::Show<ChallengePassMenu>();
}

void ChallengePassButton::UpdateTimer() {
    // Reads the saved progress directly rather than through ActiveProgress, so that a pass which
    // has just run out can be told from no pass at all. The former clears the text; going through
    // ActiveProgress would return early and leave the last countdown standing.
    const Ref<ChallengePassProgress> progress = ChallengePassSaveData::Instance().challengePassProgress;
    if (!progress || !progress->challengePass) {
        return;
    }
    if (!progress->challengePass->ChallengeActive()) {
        m_timerText->SetText("");
        return;
    }
    m_timerText->SetText(
        TimeSpanExtensions::GetDisplayString2Units(progress->challengePass->endTime - TimeWrapper::UtcNow()));
}

void ChallengePassButton::RefreshChallengePassInfo() {
    const Ref<ChallengePassProgress> progress = ActiveProgress();
    if (!progress) {
        return;
    }
    SetUIProgressBar(progress->CurrentProgression());
    SetUIText(progress->currentLevel, progress->MaxLevel());
    SetRewardImage(*progress);
    m_previousLevel = progress->currentLevel;
}

void ChallengePassButton::SetUIProgressBar(float progress) const {
    // The fill is a share of the whole bar, so a progression of 1.2 is drawn as 1 and a negative
    // one as 0.
    m_progressBarMask->SetFillAmount(std::clamp(progress, 0.f, 1.f));
}

// Indicators stand for levels counted from 1, while i counts from 0. With currentLevel 3, maxLevel
// 5 and eight indicators, 0 to 2 get the claimed sprite, 3 and 4 the unclaimed one, and 5 to 7 are
// hidden.
void ChallengePassButton::SetUIText(int currentLevel, int maxLevel) const {
    m_levelText->SetText(Format("{0}", currentLevel));
    for (int i = 0; i < CountOf(m_levelIndicators); ++i) {
        const Handle<Image>& indicator = m_levelIndicators.at(i);
        indicator->Owner()->SetActive(i < maxLevel);
        if (i < maxLevel) {
            ContentLoader::SetSprite(i + 1 <= currentLevel ? m_claimedSprite : m_unclaimedSprite, indicator);
        }
    }
}

void ChallengePassButton::SetRewardImage(const ChallengePassProgress& progress) const {
    // No next row means there is nothing left to work towards, so the picture is hidden and shown
    // again once a row is there.
    const Ptr<const ChallengePassRewardRow> next = progress.NextRewardRow();
    m_rewardImage->Owner()->SetActive(next != nullptr);
    if (!next) {
        return;
    }
    const ChallengePassReward& reward = progress.canRedeemPremium ? *next->premiumReward : *next->freeRewards;
    // Tested before front() is used below, which must not be called on an empty list.
    if (reward.gridItemRewards.empty()) {
        ContentLoader::SetSprite(m_unlimitedEnergySprite, m_rewardImage);
        return;
    }
    ContentLoader::SetSprite(
        IGridItemScriptable::Instances[reward.gridItemRewards.front()->Id]->GetUIAssetReferenceSprite(), m_rewardImage);
}

} // namespace Velmor
