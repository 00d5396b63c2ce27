/*
 * Opens chests on the server and replays the result on the client. The server rolls the contents
 * once, keeps them in `unspawnedItems` and places what fits, so a later opening goes on with the
 * rest. The client never rolls: it takes over the server's contents and its list of items already
 * placed. On both sides the chest leaves the board and counts for missions once nothing is left in
 * it.
 */
#include "engine/logic/board/ChestLogic.h"

#include "core/Lists.h"
#include "engine/logic/board/SpawnLogic.h"
#include "engine/logic/missions/MissionReport.h"

namespace Velmor::ChestLogic {
namespace {

/// A queue is placed from its end, so the first item rolled goes there to be the first out.
void Roll(const Ref<Chest>& chest, const MissionContainer& missions) {
    SpawnLogic::SetSpawnRandomItems(chest->ActiveSpawnGroups(missions), chest);
    if (chest->HasUnspawnedItems()) {
        // Only the two ends trade places: A, B, C, D becomes D, B, C, A. The check above matters
        // because an empty list has no front or back.
        std::swap(chest->unspawnedItems->front(), chest->unspawnedItems->back());
    }
}

void TakeChestsPlace(GridItem& item, const Chest& chest, GridTileItems& gridTileItems) {
    // A larger item stays where it was spawned. A single-tile one is taken off before its tiles
    // are replaced, so that no entry remains under the old ones.
    if (item.gridTiles.size() == 1) {
        item.TakeOff(gridTileItems);
        item.gridTiles = chest.gridTiles;
        item.PutOn(gridTileItems);
    }
}

void CountOpened(const Chest& chest, MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters) {
    MissionReport(missions).Add(1, MissionType::MergeOpenChest, chest.ComponentDataId()).Claim(claimParameters);
}

} // namespace

Opening OpenChestServer(Ref<Chest> chest, GridTileItems& gridTileItems, const GridTileSet& lockedGridTiles,
                        MissionContainer& missionContainer, const ClaimMissionRewardParameters& claimParameters,
                        DiscoveryBook& discoveryBook) {
    Opening opening;
    const auto release = [&] {
        Append(opening.spawnedItems,
               SpawnLogic::ReleaseUnspawnedItemsServer(chest, gridTileItems, lockedGridTiles, missionContainer,
                                                       claimParameters, discoveryBook));
    };
    if (!chest->unspawnedItems) {
        Roll(chest, missionContainer);
        // Copied before the release shrinks the list, so that the client receives the whole
        // contents.
        opening.randomedChestItems = chest->unspawnedItems;
    }
    release();

    if (!chest->HasUnspawnedItems()) {
        // The chest has to go first, since the last item is about to be put on the same tiles.
        chest->TakeOff(gridTileItems);
        if (!opening.spawnedItems.empty()) {
            TakeChestsPlace(*opening.spawnedItems.back(), *chest, gridTileItems);
        }
    } else if (chest->unspawnedItems->size() == 1) {
        // The chest's own tile may be all the room that the last item lacks.
        chest->TakeOff(gridTileItems);
        release();
    }

    opening.chestRemoved = !chest->HasUnspawnedItems();
    if (opening.chestRemoved) {
        CountOpened(*chest, missionContainer, claimParameters);
    } else {
        // Restores a chest that was lifted for the second try when its last item still found no
        // room.
        chest->PutOn(gridTileItems);
    }
    return opening;
}

void OpenChestClient(Ref<Chest> chest, const GridItemList& alreadySpawnedItems,
                     std::optional<GridItemDataList> randomedChestItems, GridTileItems& gridTileItems,
                     MissionContainer& missionContainer, const ClaimMissionRewardParameters& claimParameters,
                     DiscoveryBook& discoveryBook) {
    // Contents that the chest already holds win over the argument, so a repeated opening does not
    // refill it.
    if (!chest->unspawnedItems) {
        chest->unspawnedItems = std::move(randomedChestItems);
    }
    SpawnLogic::ReleaseUnspawnedItemsClient(chest, alreadySpawnedItems, gridTileItems, missionContainer,
                                            claimParameters, discoveryBook);
    if (!chest->HasUnspawnedItems()) {
        chest->TakeOff(gridTileItems);
        CountOpened(*chest, missionContainer, claimParameters);
    }
    // Fires on each opening, even if items remain and the chest stays.
    GridItem::InvokeOnGridChestOpened(chest->ChestData());
}

} // namespace Velmor::ChestLogic
