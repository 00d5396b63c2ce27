#pragma once

#include "engine/data/board/items/GridItemData.h"
#include "engine/state/board/DiscoveryBook.h"
#include "engine/state/resources/ResourceAmount.h"

namespace Velmor {
class Inventory;
struct ClaimMissionRewardParameters;
} // namespace Velmor

namespace Velmor::DiscoveryBookLogic {

/// True if the item is new to the book. Houses and mansions enter it only once they are built, with
/// `discoverBuildables`.
bool TryDiscoverItem(Ptr<const GridItemData> gridItem, DiscoveryBook& discoveryBook, bool discoverBuildables);
void TryDiscoverItems(const GridItemDataList& gridItems, DiscoveryBook& discoveryBook, bool discoverBuildables);
/// Pays the reward, and gives what the inventory took of it. Throws, before paying, unless the entry is `Discovered`.
ResourceAmount RedeemDiscoveredItem(Ptr<const GridItemData> gridItem, DiscoveryBook& discoveryBook,
                                    Inventory& inventory, MissionContainer& missions,
                                    const ClaimMissionRewardParameters& claimParameters);

} // namespace Velmor::DiscoveryBookLogic
