#pragma once

#include "engine/data/base/BaseData.h"
#include "engine/state/resources/ResourceAmount.h"

namespace Velmor {

class GridItemData;

/// Which items the discovery book lists, and what it pays for each.
class DiscoveryBookData final : public SingletonBaseData<DiscoveryBookData> {
public:
    static void Describe(Type<DiscoveryBookData>& type);

    /// True for an item that the book leaves out.
    bool IsFiltered(Ptr<const GridItemData> gridItem) const;

    std::vector<std::string> mergeTypeBlacklist;
    std::vector<int> gridItemBlacklist;
    CurrencyAmount discoverReward;
};

} // namespace Velmor
