/*
 * Moves a collectable's resources into the inventory as far as they fit, takes the item off the
 * board once nothing is left on it, reports the amount that really went in to the missions and
 * raises the collection event.
 */
#include "engine/logic/board/GridCollectableLogic.h"

#include "engine/logic/missions/MissionReport.h"
#include "engine/state/resources/Inventory.h"

namespace Velmor::GridCollectableLogic {

Collection CollectItem(Ref<GridCollectable> collectable, Inventory& inventory, GridTileItems& gridTileItems,
                       MissionContainer& missionContainer, const ClaimMissionRewardParameters& claimParameters) {
    const ResourceAmount offered = collectable->collectableResources;
    const ResourceAmount added = inventory.AddResource(offered);
    // With 10 offered and 4 added, 6 stay on the item, which then keeps its place on the board.
    collectable->collectableResources = {offered.resource, offered.amount - added.amount};

    const bool usedUp = collectable->collectableResources.amount <= 0;
    if (usedUp) {
        collectable->TakeOff(gridTileItems);
    }
    MissionReport(missionContainer)
        .Add(added.amount, MissionType::EarnResource, offered.resource->Id)
        .Add(added.amount, MissionType::MergeCollectMaterial, offered.resource->Id)
        .Claim(claimParameters);
    GridItem::InvokeOnGridMaterialCollected(collectable->GridCollectableData());
    return {usedUp, added};
}

} // namespace Velmor::GridCollectableLogic
