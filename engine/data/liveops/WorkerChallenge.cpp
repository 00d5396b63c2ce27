/*
 * Turns the build time of a finished house into points through a table of time thresholds, and
 * binds that table to its names in the data.
 */
#include "engine/data/liveops/WorkerChallenge.h"

#include "core/Type.h"
#include "engine/base/Sequences.h"
#include "engine/state/board/items/IBuildable.h"

namespace Velmor {

void WorkTimeChallengePoint::Describe(Type<WorkTimeChallengePoint>& type) {
    type.Field("workTime", &WorkTimeChallengePoint::workTime).Field("points", &WorkTimeChallengePoint::points);
}

void WorkerChallengePointTable::Describe(Type<WorkerChallengePointTable>& type) {
    type.Field("workTimeChallengePoints", &WorkerChallengePointTable::workTimeChallengePoints);
}

void WorkerChallenge::Describe(Type<WorkerChallenge>& type) {
    type.Base<ChallengePassChallenge>()
        .Namespace("Velmor.KettlewickEngine.Data.LiveOps")
        .Field("workerChallengePointTable", &WorkerChallenge::workerChallengePointTable);
}

std::optional<int> WorkerChallenge::TryCompleteChallenge(const ChallengePassChallengeParameters& parameters) const {
    const std::vector<WorkTimeChallengePoint>& table = workerChallengePointTable.workTimeChallengePoints;
    // An empty table has to leave here, because the fallback below reads its first entry.
    if (!parameters.builtHouse || table.empty()) {
        return std::nullopt;
    }
    const float minutes = parameters.builtHouse->BaseDataBuildCompleteMinutes();
    const auto passed = Where(table, [&](const WorkTimeChallengePoint& entry) { return entry.workTime < minutes; });
    // Takes the longest threshold passed, so only the first entry's place matters. With thresholds
    // 10 and 60, 45 minutes earns the points of 10, and so does exactly 60.
    return passed.empty() ? table.front().points : MaxBy(passed, &WorkTimeChallengePoint::workTime).points;
}

} // namespace Velmor
