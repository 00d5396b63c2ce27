/*
 * Creates challenge points, announces them and links them to a worker. The registered fields hold
 * only the worker's Id, and MapWorkerGridItem turns it into the reference that Redeemable reads.
 */
#include "engine/state/liveops/ChallengePassPoint.h"

#include "core/Lists.h"
#include "core/Type.h"
#include "engine/state/resources/WorkManager.h"

namespace Velmor {

void ChallengePassPoint::Describe(Type<ChallengePassPoint>& type) {
    type.Field("points", &ChallengePassPoint::points)
        .Field("x", &ChallengePassPoint::x)
        .Field("y", &ChallengePassPoint::y)
        .Field("awaitWorkerId", &ChallengePassPoint::awaitWorkerId)
        .Getter("Redeemable", &ChallengePassPoint::Redeemable);
}

Ref<ChallengePassPoint> ChallengePassPoint::InstantiateNew(int pointsGained, float positionX, float positionY) {
    Ref<ChallengePassPoint> point = MakeRef<ChallengePassPoint>(pointsGained, positionX, positionY);
    // Raised here and not in the constructor, so points built directly stay silent.
    ChallengePassPointCreatedEvent.Raise(point);
    return point;
}

bool ChallengePassPoint::Redeemable() const {
    return !awaitCompletionWorker || !awaitCompletionWorker->Expired();
}

void ChallengePassPoint::MapWorkerGridItem(const WorkManager& workManager) {
    // The reference is not a registered field, so it has to be found again after a load. It
    // becomes null when no active worker has the Id.
    awaitCompletionWorker = FirstOrDefault(
        workManager.ActiveWorkers(), [&](const Ref<ActiveWorker>& worker) { return worker->Id == awaitWorkerId; });
}

} // namespace Velmor
