/*
 * Describes the discovery book's settings and decides which items the book leaves out. An item is
 * first swapped for its base item, if it names one, and the result is then tested against two
 * blacklists, its own kind and the size of its merge chain.
 */
#include "engine/data/board/features/DiscoveryBookData.h"

#include "core/Lists.h"
#include "core/Type.h"
#include "engine/data/board/items/BuildingData.h"
#include "engine/data/board/items/ProducerData.h"

namespace Velmor {

void DiscoveryBookData::Describe(Type<DiscoveryBookData>& type) {
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.MergeMap")
        .Field("mergeTypeBlacklist", &DiscoveryBookData::mergeTypeBlacklist)
        .Field("gridItemBlacklist", &DiscoveryBookData::gridItemBlacklist)
        .Field("discoverReward", &DiscoveryBookData::discoverReward);
}

bool DiscoveryBookData::IsFiltered(Ptr<const GridItemData> gridItem) const {
    // From here on the base item is judged in place of the one passed in, so the blacklists have
    // to name the base item's merge type or Id.
    if (gridItem->discoveryBookBaseItem) {
        gridItem = GridItemData::instances[*gridItem->discoveryBookBaseItem];
    }
    const auto chain = GridItemData::mergeTypeGroupedGridItemData.Find(gridItem->mergeType);
    // A merge type without any group does not count as alone; only a group of exactly one item
    // does.
    const bool alone = chain && chain->size() == 1;
    return Contains(mergeTypeBlacklist, gridItem->mergeType) || Contains(gridItemBlacklist, gridItem->Id) ||
           gridItem->obstacle || alone || Is<FoundationData>(gridItem) || Is<DepletedFarmData>(gridItem);
}

} // namespace Velmor
