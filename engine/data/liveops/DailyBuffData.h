#pragma once

#include "core/time/DateTime.h"
#include "engine/data/base/BaseData.h"
#include "engine/data/liveops/BuffTypeData.h"

namespace Velmor {

/// A boost that starts when the player appears within certain hours, and lasts for a while, until midnight UTC at most.
class DailyBuffData final : public BaseData<DailyBuffData> {
public:
    using BuffType = Velmor::BuffType;
    using BuffTypeData = Velmor::BuffTypeData;

    static void Describe(Type<DailyBuffData>& type);

    bool IsActivationTimePossible(DateTime time) const;
    /// Whether the date is today's.
    bool IsCorrectDay(DateTime date) const;
    bool IsActive(DateTime activationTime) const;
    bool TimeOver(DateTime activationTime) const;
    DateTime EndTime(DateTime activationTime) const { return activationTime.AddMinutes(durationInMinutes); }

    std::string type;
    // Only their times of day count, both included.
    DateTime startActivationTime;
    DateTime endActivationTime;
    float durationInMinutes = 0;
    BuffTypeData buffTypeData;
};

} // namespace Velmor
