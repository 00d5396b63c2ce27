/*
 * Decides whether a challenge pass is usable and running, and hands the listing and replacing of
 * passes to LiveDataRegistry. ChallengeActive builds on DataOK, so a pass with unusable data is
 * not active at any time.
 */
#include "engine/data/liveops/ChallengePass.h"

#include "core/Type.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/liveops/ChallengePassData.h"
#include "engine/data/liveops/LiveDataRegistry.h"

namespace Velmor {

void ChallengePass::Describe(Type<ChallengePass>& type) {
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.LiveData.LiveOps")
        .Field("Version", &ChallengePass::Version)
        .Field("challengePassData", &ChallengePass::challengePassData)
        .Field("startTime", &ChallengePass::startTime)
        .Field("endTime", &ChallengePass::endTime);
}

std::vector<Ref<const ChallengePass>> ChallengePass::RecentChallengePasses() {
    return LiveDataRegistry::Registered<ChallengePass>();
}

bool ChallengePass::ContainsChallengePassVersion(const ChallengePass& pass) {
    return LiveDataRegistry::ContainsVersion(pass);
}

// When the list holds two passes with one Id, the later one stays, unlike with buffs and mails.
void ChallengePass::SetInstancesIfDifferent(const std::vector<Ref<const ChallengePass>>& passes) {
    LiveDataRegistry::ReplaceIfDifferent(passes, LiveDataRegistry::Duplicates::LastWins);
}

// The null test must come first, as the name is read through the pointer. An end exactly 30 days
// after the start still passes, and an end equal to the start does not.
bool ChallengePass::DataOK() const {
    return challengePassData && challengePassData->Name != NOTFOUNDNAME && startTime < endTime &&
           endTime <= startTime.AddDays(MAX_DAYS_DIFFERENCE_START_END);
}

bool ChallengePass::ChallengeActive() const {
    const DateTime now = TimeWrapper::UtcNow();
    return DataOK() && startTime <= now && now <= endTime;
}

} // namespace Velmor
