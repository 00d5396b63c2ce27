#pragma once

#include "engine/state/board/items/Chest.h"

/// Opening chests. Each opening releases what finds room, and the last item takes the chest's place.
namespace Velmor::ChestLogic {

struct Opening {
    GridItemList spawnedItems;
    /// The whole contents, if this opening rolled them.
    std::optional<GridItemDataList> randomedChestItems;
    bool chestRemoved = false;
};

Opening OpenChestServer(Ref<Chest> chest, GridTileItems& gridTileItems, const GridTileSet& lockedGridTiles,
                        MissionContainer& missionContainer, const ClaimMissionRewardParameters& claimParameters,
                        DiscoveryBook& discoveryBook);
void OpenChestClient(Ref<Chest> chest, const GridItemList& alreadySpawnedItems,
                     std::optional<GridItemDataList> randomedChestItems, GridTileItems& gridTileItems,
                     MissionContainer& missionContainer, const ClaimMissionRewardParameters& claimParameters,
                     DiscoveryBook& discoveryBook);

} // namespace Velmor::ChestLogic
