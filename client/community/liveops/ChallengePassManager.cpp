/*
 * Moves challenge passes through their life: fetched from the server, activated, and paid out at
 * the end. Once the save is loaded, timer ticks lead to polls, and OnPollAnswered updates the
 * running pass, starts an active one, remembers one about to start, or ends the old one. Update
 * starts the remembered pass, and OnMissionComplete covers a player who meets the mission
 * condition between polls. Starting goes through ActivateChallengePass, which writes the saved
 * progress when the server has answered. All of these share the progress in ChallengePassSaveData,
 * and ClaimAllRewards_Client clears it.
 */
#include "client/community/liveops/ChallengePassManager.h"

#include "client/frame/save/LiveDataSave.h"
#include "client/frame/save/SaveManager.h"
#include "client/frame/time/Timer.h"
#include "client/server/login/AuthManager.h"
#include "client/server/wrappers/LiveOpsValidation.h"
#include "core/Lists.h"
#include "engine/data/liveops/ChallengePass.h"
#include "engine/data/liveops/ChallengePassData.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/logic/liveops/ChallengePassLogic.h"
#include "engine/save/GridSaveData.h"
#include "engine/save/PlayerSave.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/liveops/ChallengePassProgress.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "engine/state/missions/MissionContainer.h"
#include "platform/assets/Authoring.h"

namespace Velmor {
namespace {

// Equal to the default polling interval, so that a pass starting between two polls is already
// known. A poll at 12:00 keeps a pass that starts at 15:00, and Update starts it on time. The
// interval is a registered field and this is not: with an interval of 8 hours, a pass starting in
// 7 would be missed until the next poll.
constexpr TimeSpan LookAhead = TimeSpan::FromHours(6);

Ref<ChallengePassProgress>& SavedProgress() {
    return ChallengePassSaveData::Instance().challengePassProgress;
}

/// The poll's answer is read even if the request ends without one, so that the next poll may go out.
Routine AwaitPoll(Handle<ChallengePassManager> manager, RequestTask request, bool* polling) {
    co_await request.Completion();
    // The polling flag lives inside the manager, so the pointer may be written through only while
    // the handle still finds it.
    if (manager) {
        *polling = false;
    }
}

} // namespace

void ChallengePassManager::Describe(Type<ChallengePassManager>& type) {
    type.Base<Component>()
        .Field("m_missionsToComplete", &ChallengePassManager::m_missionsToComplete)
        .Field("m_pollingIntervall", &ChallengePassManager::m_pollingIntervall);
}

void ChallengePassManager::OnInit() {
    SaveManager::OnSaveLoaded->Add(this, &ChallengePassManager::InitialLoad);
    MissionContainer::OnMissionCompleted.Add(this, &ChallengePassManager::OnMissionComplete);
}

void ChallengePassManager::OnDestroy() {
    MissionContainer::OnMissionCompleted.Remove(this, &ChallengePassManager::OnMissionComplete);
    Timer::OnTimerTickPermanent->Remove(this, &ChallengePassManager::OnTimerTick);
}

// Polling waits for the save, because the answer is judged against saved progress and saved
// missions. The handler removes itself first, so a later load can't add the tick a second time.
void ChallengePassManager::InitialLoad() {
    SaveManager::OnSaveLoaded->Remove(this, &ChallengePassManager::InitialLoad);
    Timer::OnTimerTickPermanent->Add(this, &ChallengePassManager::OnTimerTick);
}

void ChallengePassManager::OnTimerTick() {
    if (!TimeWrapper::TimeExpired(m_lastUpdatePoll, m_pollingIntervall)) {
        return;
    }
    if (AuthManager::Instance()->HasLoggedIn) {
        PollLiveDataUpdates();
    } else {
        // Puts the next try off by a minute rather than a whole interval. After a poll at 12:00
        // with 6 hours between polls, a player logged out at 18:00 moves the mark to 12:01, and
        // the poll is due again at 18:01.
        m_lastUpdatePoll = m_lastUpdatePoll.AddMinutes(1);
    }
}

void ChallengePassManager::PollLiveDataUpdates() {
    if (m_isPolling) {
        return;
    }
    m_isPolling = true;
    // Stamped on sending and not on the answer, so a failed request also waits a full interval
    // before the next one.
    m_lastUpdatePoll = TimeWrapper::UtcNow();
    const RequestTask request = ChallengePassValidation::GetRecentChallengePasses(
        [self = Keep(this)](const ChallengePassResponse& answer) { self->OnPollAnswered(answer); });
    // A refusal or a lost answer calls nothing back, and would otherwise leave the poller stuck for the run.
    StartRoutine(AwaitPoll(this, request, &m_isPolling));
}

// An empty list of missions counts as done, which opens passes to every player.
bool ChallengePassManager::MissionsDone() const {
    const MissionContainer& missions = *MissionSaveData::Instance().MissionContainer;
    return std::ranges::all_of(m_missionsToComplete, [&](Ptr<const MissionDescription> mission) {
        return missions.IsMissionCompleted(mission);
    });
}

void ChallengePassManager::OnPollAnswered(const ChallengePassResponse& answer) {
    // The answer replaces the stored list whole. A pass missing from it is gone from the live
    // data, but running progress holds its own reference and keeps its pass.
    SaveManager::LiveDataInstance().challengePasses = answer.challengePasses;
    ChallengePass::SetInstancesIfDifferent(answer.challengePasses);
    SaveManager::SaveLiveDataToDisk();

    const Ref<ChallengePassProgress> progress = SavedProgress();
    bool endOld = progress && !progress->ChallengeActive();
    for (const Ref<const ChallengePass>& pass : answer.challengePasses) {
        if (!pass) {
            continue;
        }
        if (progress) {
            // The server can change a pass while it runs. A saved version 2 is replaced by version
            // 3 of the same Id, while an equal or older version is ignored. This comes before the
            // check below, which then judges the new data.
            if (progress->challengePass && progress->challengePass->Id == pass->Id &&
                progress->challengePass->Version < pass->Version) {
                progress->challengePass = pass;
            }
            // One pass runs at a time: while the current one is active, the others are neither
            // started nor remembered.
            if (progress->ChallengeActive()) {
                continue;
            }
        }
        if (!MissionsDone()) {
            continue;
        }
        if (pass->ChallengeActive()) {
            ActivateChallengePass(pass);
            if (endOld) {
                // The old pass is settled locally here, without the RedeemAndDeactivePass request.
                // Clearing endOld keeps the code after the loop from ending it a second time.
                ClaimAllRewards_Client(progress);
                endOld = false;
            }
            continue;
        }
        if (pass->startTime - TimeWrapper::UtcNow() < LookAhead && pass->DataOK()) {
            m_nextChallengePass = pass;
        }
    }
    // Reached when the old pass is over and no new one took its place, for example because none is
    // active or the missions are not done.
    if (endOld) {
        DeactivateChallengePass(progress);
    }
    m_isPolling = false;
}

void ChallengePassManager::OnMissionComplete(Ptr<const MissionDescription> mission) {
    // Any saved progress stops this, even that of a pass that is over; ending it is left to the
    // poll. The list is checked before MissionsDone, so unrelated missions cost little.
    if (SavedProgress() || !Contains(m_missionsToComplete, mission) || !MissionsDone()) {
        return;
    }
    const std::vector<Ref<const ChallengePass>> passes = ChallengePass::RecentChallengePasses();
    const auto active = std::ranges::find_if(passes, [](const auto& pass) { return pass->ChallengeActive(); });
    if (active != passes.end()) {
        ActivateChallengePass(*active);
    }
}

void ChallengePassManager::Update() {
    if (m_nextChallengePass && m_nextChallengePass->ChallengeActive()) {
        // The exchange empties the slot before the request goes out. Otherwise each frame until
        // the answer would send another activation.
        ActivateChallengePass(std::exchange(m_nextChallengePass, nullptr));
    }
}

void ChallengePassManager::ActivateChallengePass(Ref<const ChallengePass> pass) {
    ChallengePassValidation::ActivateChallengePass(*pass, [self = Keep(this), pass](const BaseResponse&) {
        // Progress is created when the answer arrives, not when the request is sent, and it starts
        // afresh for this pass. It must be in place before the callback, since the button reads it
        // to draw itself.
        SavedProgress() = MakeRef<ChallengePassProgress>(pass);
        // Called through a copy, so the function stays whole even if the member is reset or
        // replaced while it runs.
        if (const auto activated = self->OnChallengePassActivated) {
            activated();
        }
    });
}

void ChallengePassManager::DeactivateChallengePass(Ref<ChallengePassProgress> progress) {
    ChallengePassValidation::RedeemAndDeactivePass(progress->challengePassId,
                                                   [self = Keep(this), progress](const BaseResponse&) {
                                                       // Rewards are paid from the captured progress, which
                                                       // holds even if the saved one has changed while
                                                       // waiting. The callback follows, when the saved
                                                       // progress of this pass is already cleared.
                                                       ClaimAllRewards_Client(progress);
                                                       if (const auto deactivated = self->OnChallengePassDeactivated) {
                                                           deactivated();
                                                       }
                                                   });
}

void ChallengePassManager::ClaimAllRewards_Client(const Ref<ChallengePassProgress>& progress) {
    const Ptr<const ChallengePassData> data = progress->challengePass ? progress->ChallengePassData() : nullptr;
    if (data && data->Name != "NOTFOUND") {
        PlayerSave& save = SaveManager::SaveInstance();
        const ClaimMissionRewardParameters parameters(save);
        // Statuses are gathered in full before the first is redeemed, so that paying one reward
        // can't alter how the others are judged. Locked and already redeemed rewards are left out.
        std::vector<ChallengePassProgress::ChallengePassRewardStatus> unlocked;
        for (const ChallengePassRewardRow& row : progress->RewardTable()->rewardRows) {
            for (const Ref<const ChallengePassReward>& reward : {row.freeRewards, row.premiumReward}) {
                const auto status = progress->GetChallengePassRewardStatus(reward);
                if (status && status->status == ChallengePassProgress::RewardStatus::Unlocked) {
                    unlocked.push_back(*status);
                }
            }
        }
        for (ChallengePassProgress::ChallengePassRewardStatus& status : unlocked) {
            ChallengePassLogic::RedeemReward(
                *progress, status, GridSaveData::Instance().bubbles, *ResourceSaveData::Instance().inventory,
                *ResourceSaveData::Instance().workManager, *MissionSaveData::Instance().MissionContainer, parameters);
        }
    }
    // Clears the progress whether or not anything was paid, but only if it still belongs to this
    // pass. In OnPollAnswered a new pass may already have been requested, and its progress must
    // not be wiped by settling the old one.
    if (SavedProgress() && SavedProgress()->challengePassId == progress->challengePassId) {
        SavedProgress() = nullptr;
    }
}

} // namespace Velmor
