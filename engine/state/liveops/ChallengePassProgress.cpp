/*
 * Tracks the player's climb through a challenge pass and derives the state of its rewards. An
 * action enters through TryUpdateProgress, which offers it to each challenge of the active pass,
 * has ChallengePassLogic collect what was earned and then announces a point for the board. The
 * reward queries combine the level, the premium right and the redeemed flags with the pass's
 * reward table, so they need a pass.
 */
#include "engine/state/liveops/ChallengePassProgress.h"

#include "core/Lists.h"
#include "core/Type.h"
#include "engine/data/liveops/ChallengePass.h"
#include "engine/data/liveops/ChallengePassChallenge.h"
#include "engine/data/liveops/ChallengePassData.h"
#include "engine/logic/liveops/ChallengePassLogic.h"
#include "engine/state/liveops/ChallengePassPoint.h"

namespace Velmor {

void ChallengePassProgress::Describe(Type<ChallengePassProgress>& type) {
    type.Base<EntityState<>>()
        .Field("challengePass", &ChallengePassProgress::challengePass)
        .Field("challengePassId", &ChallengePassProgress::challengePassId)
        .Field("currentPoints", &ChallengePassProgress::currentPoints)
        .Field("currentLevel", &ChallengePassProgress::currentLevel)
        .Field("totalPointsGained", &ChallengePassProgress::totalPointsGained)
        .Field("collectablePoints", &ChallengePassProgress::collectablePoints)
        .Field("canRedeemPremium", &ChallengePassProgress::canRedeemPremium)
        .Field("redeemedFreemium", &ChallengePassProgress::redeemedFreemium)
        .Field("redeemedPremium", &ChallengePassProgress::redeemedPremium)
        .Field("archived", &ChallengePassProgress::archived);
}

// The Id is read through the member because the parameter has been moved from by then, which
// relies on challengePass being declared before challengePassId. The pass must not be null.
ChallengePassProgress::ChallengePassProgress(Ref<const ChallengePass> pass)
    : challengePass(std::move(pass)), challengePassId(challengePass->Id) {
    // One flag for each row, all false at first, so that CalculateRewardStatus finds a flag for
    // any row of the table.
    redeemedFreemium.resize(MaxLevel());
    redeemedPremium.resize(MaxLevel());
}

bool ChallengePassProgress::ChallengeActive() const {
    // A missing pass counts as inactive, which lets callers ask without checking for one.
    return challengePass && challengePass->ChallengeActive();
}

Ptr<const ChallengePassData> ChallengePassProgress::ChallengePassData() const {
    return challengePass ? challengePass->challengePassData : nullptr;
}

Ptr<const ChallengePassRewardTable> ChallengePassProgress::RewardTable() const {
    return ChallengePassData()->rewardTable;
}

int ChallengePassProgress::MaxLevel() const {
    return CountOf(RewardTable()->rewardRows);
}

Ptr<const ChallengePassRewardRow> ChallengePassProgress::NextRewardRow() const {
    // The number of rows reached is also the index of the next one: at level 2 of 5 this is
    // rows.at(2), the third row, and at level 5 there is none.
    return currentLevel < MaxLevel() ? &RewardTable()->rewardRows.at(currentLevel) : nullptr;
}

float ChallengePassProgress::CurrentProgression() const {
    const Ptr<const ChallengePassRewardRow> next = NextRewardRow();
    // 30 of 120 points give 0.25; without the casts the division would give 0. A finished pass
    // counts as full.
    return next ? static_cast<float>(currentPoints) / static_cast<float>(next->pointsRequired) : 1;
}

std::optional<ChallengePassProgress::ChallengePassRewardStatus> ChallengePassProgress::GetChallengePassRewardStatus(
    Ptr<const ChallengePassReward> reward) const {
    const std::vector<ChallengePassRewardRow>& rows = RewardTable()->rewardRows;
    for (int i = 0; i < CountOf(rows); ++i) {
        // Level 2 has reached the rows with index 0 and 1.
        const bool reached = i < currentLevel;
        if (rows[i].freeRewards == reward) {
            return CalculateRewardStatus(i, reached, false, redeemedFreemium, rows[i]);
        }
        if (rows[i].premiumReward == reward) {
            // The premium side needs the right to it as well as the level, so a reached row stays
            // Locked without that right.
            return CalculateRewardStatus(i, reached && canRedeemPremium, true, redeemedPremium, rows[i]);
        }
    }
    return std::nullopt;
}

ChallengePassProgress::ChallengePassRewardStatus ChallengePassProgress::CalculateRewardStatus(
    int i, bool unlocked, bool premium, const std::vector<bool>& redeemedRows,
    const ChallengePassRewardRow& rewardRow) {
    RewardStatus status = RewardStatus::Locked;
    if (unlocked) {
        // The flag matters only for an unlocked row; a locked one reports Locked whatever its flag
        // says. A list of flags shorter than the table makes at() throw.
        status = redeemedRows.at(i) ? RewardStatus::Redeemed : RewardStatus::Unlocked;
    }
    return {status, i, premium, premium ? rewardRow.premiumReward : rewardRow.freeRewards, &rewardRow};
}

bool ChallengePassProgress::TryUpdateProgress(const ChallengePassChallengeParameters& parameters) {
    // Has to come first, because without a pass there is no data for the loop to read.
    if (!ChallengeActive()) {
        return false;
    }
    bool earned = false;
    for (const Ptr<const ChallengePassChallenge> challenge : ChallengePassData()->challengeComponents) {
        // The test is whether there is a value, not whether it is above zero, so a challenge that
        // returns 0 points still counts as earned.
        if (const std::optional<int> points = challenge->TryCompleteChallenge(parameters)) {
            // Collected before the point is created, so listeners to the creation event run after
            // the logic has dealt with the points.
            ChallengePassLogic::CollectChallengePassPoint(*this, *points);
            // The returned reference is dropped; the new point reaches others through the event.
            ChallengePassPoint::InstantiateNew(*points, parameters.position.first, parameters.position.second);
            // The loop goes on, since one action may complete several challenges.
            earned = true;
        }
    }
    return earned;
}

} // namespace Velmor
