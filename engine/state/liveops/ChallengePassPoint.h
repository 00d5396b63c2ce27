/*
 * Declares a small record of challenge points with their place and the worker they refer to, along
 * with one event, shared by all points, that announces those made through InstantiateNew.
 */
#pragma once

#include "engine/base/StateEvent.h"

namespace Velmor {

class ActiveWorker;
class WorkManager;

/// Challenge points as they appear on the board.
class ChallengePassPoint final {
public:
    using ChallengePassPointCreatedHandler = StateEvent<const Ref<ChallengePassPoint>&>;

    static void Describe(Type<ChallengePassPoint>& type);

    ChallengePassPoint() = default;
    // Does not raise the event; use InstantiateNew for a point that listeners should hear of.
    ChallengePassPoint(int pointsGained, float positionX, float positionY)
        : points(pointsGained), x(positionX), y(positionY) {}
    /// Also announces the new point.
    static Ref<ChallengePassPoint> InstantiateNew(int pointsGained, float positionX, float positionY);

    bool Redeemable() const;
    void MapWorkerGridItem(const WorkManager& workManager);

    static inline ChallengePassPointCreatedHandler ChallengePassPointCreatedEvent;

    int points = 0;
    float x = 0;
    float y = 0;
    // MapWorkerGridItem looks up the worker below by this Id, so a new value has no effect on the
    // reference until that method runs again.
    int64_t awaitWorkerId = 0;
    Ref<ActiveWorker> awaitCompletionWorker;
};

} // namespace Velmor
