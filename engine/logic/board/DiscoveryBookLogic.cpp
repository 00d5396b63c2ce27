/*
 * Moves items through the discovery book, from unknown to discovered to redeemed. Discovery only
 * marks the entry; the reward is paid on redeeming, which also reports to the missions.
 */
#include "engine/logic/board/DiscoveryBookLogic.h"

#include "engine/data/board/features/DiscoveryBookData.h"
#include "engine/data/board/items/BuildingData.h"
#include "engine/logic/missions/MissionReport.h"
#include "engine/state/resources/Inventory.h"

namespace Velmor::DiscoveryBookLogic {

bool TryDiscoverItem(Ptr<const GridItemData> gridItem, DiscoveryBook& discoveryBook, bool discoverBuildables) {
    // A refusal leaves the book untouched, so a buildable turned away here can still be discovered
    // when its construction is complete.
    if (discoveryBook.IsDiscoveredOrRedeemed(gridItem) || (!discoverBuildables && Is<IBuildableData>(gridItem)) ||
        DiscoveryBookData::instance->IsFiltered(gridItem)) {
        return false;
    }
    discoveryBook.SetDiscovered(gridItem);
    return true;
}

void TryDiscoverItems(const GridItemDataList& gridItems, DiscoveryBook& discoveryBook, bool discoverBuildables) {
    for (const Ptr<const GridItemData> gridItem : gridItems) {
        TryDiscoverItem(gridItem, discoveryBook, discoverBuildables);
    }
}

ResourceAmount RedeemDiscoveredItem(Ptr<const GridItemData> gridItem, DiscoveryBook& discoveryBook,
                                    Inventory& inventory, MissionContainer& missions,
                                    const ClaimMissionRewardParameters& claimParameters) {
    discoveryBook.RequireRedeemable(gridItem);

    const ResourceAmount& reward = DiscoveryBookData::instance->discoverReward;
    const ResourceAmount added = inventory.AddResource(reward);
    // The missions are told the full reward, whereas the caller gets `added`, the amount that the
    // inventory took.
    MissionReport(missions)
        .Add(reward.amount, MissionType::RedeemDiscoveredItem, gridItem->Id)
        .Earned(reward)
        .Claim(claimParameters);
    // From here on the entry is no longer `Discovered`, so `RequireRedeemable` stops a second
    // payment.
    discoveryBook.SetRedeemed(gridItem);
    return added;
}

} // namespace Velmor::DiscoveryBookLogic
