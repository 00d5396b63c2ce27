/*
 * Derives the stages of a build from hasStartedBuild and buildCompletionTime, with no stored
 * stage. Time alone turns a running build into a built one, so two calls in a row can differ.
 */
#include "engine/state/board/items/IBuildable.h"

#include "engine/logic/board/TimerLogic.h"
#include "engine/state/resources/WorkManager.h"

namespace Velmor {

bool IBuildable::Built() const {
    // The flag is needed because the untouched completion time, MinValue, already lies in the
    // past.
    return hasStartedBuild && buildCompletionTime <= TimeWrapper::UtcNow();
}

bool IBuildable::IsBuilding() const {
    return !Built() && buildCompletionTime != TimeWrapper::MinValue;
}

DateTime IBuildable::GetBuildCompletionTime(const WorkManager& workManager) const {
    if (buildCompletionTime != TimeWrapper::MinValue) {
        // A running build keeps its end, so calling this again does not restart it.
        return buildCompletionTime;
    }
    return TimeWrapper::UtcNow().AddMinutes(GetBuildDurationTimeMinutes(workManager));
}

float IBuildable::GetBuildDurationTimeMinutes(const WorkManager& workManager) const {
    return BaseDataBuildCompleteMinutes() / workManager.CurrentWorkerSpeed();
}

bool IBuildable::CanStartBuild(const WorkManager& workManager) const {
    return !Built() && !IsBuilding() && workManager.IdleWorkers() > 0;
}

bool IBuildable::CanFinishBuildFreeTime() const {
    return TimerLogic::IsFreeTime(buildCompletionTime);
}

bool IBuildable::CanCompleteBuild() const {
    return IsBuilding() && CanFinishBuildFreeTime();
}

bool IBuildable::CanCompleteBuildServer() const {
    return IsBuilding() && TimerLogic::IsFreeTimeServer(buildCompletionTime);
}

} // namespace Velmor
