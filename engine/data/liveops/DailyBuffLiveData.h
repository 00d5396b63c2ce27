#pragma once

#include "core/time/DateTime.h"
#include "engine/data/base/LiveData.h"

namespace Velmor {

class DailyBuffData;

/// A daily buff's place in the rotation that the server has set.
class DailyBuffLiveData final : public LiveData<DailyBuffLiveData> {
public:
    /// When the first rotation began.
    static inline const DateTime STARTDATE = DateTime::Utc(2022, 5, 19, 0, 2).WithKind(DateTimeKind::Unspecified);

    static void Describe(Type<DailyBuffLiveData>& type);

    DailyBuffLiveData() = default;
    DailyBuffLiveData(int daysFromStart, Ptr<const DailyBuffData> data)
        : daysFromStartDate(daysFromStart), dailyBuffData(data) {}

    static std::vector<Ref<const DailyBuffLiveData>> AllBuffs();
    /// Registers the server's list in place of the present one, unless the Ids and versions are the same.
    static void SetInstancesIfDifferent(const std::vector<Ref<const DailyBuffLiveData>>& buffs);

    // These throw while no buff is registered.
    static int GetMaxDays();
    static double DaysBetweenRotations();
    /// The days since the current rotation began, with their fraction.
    static double GetCurrentIndexDay();
    static DateTime GetCurrentStartTime();
    bool IsCorrectDay() const;
    bool ShouldBuffBeActive() const;

    bool DataOK() const { return dailyBuffData && daysFromStartDate >= 0; }

    /// The buff's day within the rotation, from 0.
    int daysFromStartDate = 0;
    Ptr<const DailyBuffData> dailyBuffData;
};

} // namespace Velmor
