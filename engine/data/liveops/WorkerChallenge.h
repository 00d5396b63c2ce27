#pragma once

#include "engine/data/liveops/ChallengePassChallenge.h"

namespace Velmor {

struct WorkTimeChallengePoint {
    static void Describe(Type<WorkTimeChallengePoint>& type);

    /// In minutes. A build must take longer than this to earn the points.
    float workTime = 0;
    int points = 0;
};

struct WorkerChallengePointTable {
    static void Describe(Type<WorkerChallengePointTable>& type);

    /// The first entry also serves builds that pass no threshold.
    std::vector<WorkTimeChallengePoint> workTimeChallengePoints;
};

/// Scores a finished house by how long it takes to build.
class WorkerChallenge final : public ChallengePassChallenge {
public:
    static void Describe(Type<WorkerChallenge>& type);

    std::optional<int> TryCompleteChallenge(const ChallengePassChallengeParameters& parameters) const override;

    WorkerChallengePointTable workerChallengePointTable;
};

} // namespace Velmor
