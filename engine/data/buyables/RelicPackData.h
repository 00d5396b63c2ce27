#pragma once

#include <vector>

#include "engine/data/base/BaseData.h"

namespace Velmor {

class GridItemData;

/// A pack of board items that is on offer for part of each period.
class RelicPackData final : public BaseData<RelicPackData> {
public:
    static void Describe(Type<RelicPackData>& type);

    int hoursAvailable = 12;
    int hoursRefresh = 24;
    std::vector<Ptr<const GridItemData>> rewards;
};

} // namespace Velmor
