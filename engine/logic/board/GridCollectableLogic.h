#pragma once

#include "engine/state/board/items/GridCollectable.h"

namespace Velmor::GridCollectableLogic {

struct Collection {
    /// The collectable was used up, and has left the board.
    bool removed = false;
    ResourceAmount actualAmountAdded;
};

/// Moves as much into the inventory as the store holds. The rest stays on the board.
Collection CollectItem(Ref<GridCollectable> collectable, Inventory& inventory, GridTileItems& gridTileItems,
                       MissionContainer& missionContainer, const ClaimMissionRewardParameters& claimParameters);

} // namespace Velmor::GridCollectableLogic
