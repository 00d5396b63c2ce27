/*
 * Plain values for harvest costs and refresh dates, with lists that are read by index under a
 * bounds check.
 */
#pragma once

#include <vector>

#include "core/Object.h"
#include "core/time/DateTime.h"

namespace Velmor {

/// What one harvest costs.
struct HarvestData {
    static void Describe(Type<HarvestData>& type);

    int energyCost = 0;
    float harvestTimeMinutes = 0;
};

/// The harvest steps of one mansion level.
struct HarvestDatas {
    static void Describe(Type<HarvestDatas>& type);

    // at() throws std::out_of_range for a bad index. A negative one turns into a huge size_t and
    // throws too.
    HarvestData& operator[](int index) { return harvestDataSteps.at(index); }
    const HarvestData& operator[](int index) const { return harvestDataSteps.at(index); }

    std::vector<HarvestData> harvestDataSteps;
};

struct RefreshDatas {
    static void Describe(Type<RefreshDatas>& type);

    DateTime& operator[](int index) { return refreshDatas.at(index); }
    // Returns a copy, so a const list can't be changed through it.
    DateTime operator[](int index) const { return refreshDatas.at(index); }

    std::vector<DateTime> refreshDatas;
};

} // namespace Velmor
