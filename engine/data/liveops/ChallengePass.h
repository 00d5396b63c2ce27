#pragma once

#include "core/time/DateTime.h"
#include "engine/data/base/LiveData.h"

namespace Velmor {

class ChallengePassData;

/// An event of limited time during which actions earn points, and points unlock rows of rewards.
class ChallengePass final : public LiveData<ChallengePass> {
public:
    static constexpr int MAX_DAYS_DIFFERENCE_START_END = 30;

    static void Describe(Type<ChallengePass>& type);

    static std::vector<Ref<const ChallengePass>> RecentChallengePasses();
    static bool ContainsChallengePassVersion(const ChallengePass& pass);
    /// Registers the server's list in place of the present one, unless the Ids and versions are the same.
    static void SetInstancesIfDifferent(const std::vector<Ref<const ChallengePass>>& passes);

    /// Whether this build knows the pass's design data, and its times make sense.
    bool DataOK() const;
    bool ChallengeActive() const;

    Ptr<const ChallengePassData> challengePassData;
    // Both included.
    DateTime startTime;
    DateTime endTime;
};

} // namespace Velmor
