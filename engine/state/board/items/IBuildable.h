#pragma once

#include "engine/base/TimeWrapper.h"

namespace Velmor {

class GridItem;
class WorkManager;

/// The part of a house or a mansion that a worker builds.
class IBuildable {
public:
    virtual GridItem& Item() = 0;
    virtual float BaseDataBuildCompleteMinutes() const = 0;

    bool Built() const;
    bool IsBuilding() const;
    /// When the running build ends, or one would that started now.
    DateTime GetBuildCompletionTime(const WorkManager& workManager) const;
    float GetBuildDurationTimeMinutes(const WorkManager& workManager) const;

    bool CanStartBuild(const WorkManager& workManager) const;
    bool CanFinishBuildFreeTime() const;
    /// Whether it is being built, and near enough to the end to be finished for free.
    bool CanCompleteBuild() const;
    /// The same, with the server's allowance for a client whose clock runs ahead.
    bool CanCompleteBuildServer() const;

    bool hasStartedBuild = false;
    /// The finished build has been counted for missions and the discovery book.
    bool hasSentBuildComplete = false;
    DateTime buildCompletionTime = TimeWrapper::MinValue;

protected:
    ~IBuildable() = default;
};

} // namespace Velmor
