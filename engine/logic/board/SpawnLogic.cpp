/*
 * Rolls which items a spawner will give, places them on the board and keeps what finds no room. A
 * queue of designs lives on the spawning item or in a bubble. The server places as much of it as
 * fits and returns the rest, while the client strikes the items it is told were spawned from its
 * own copy of the queue, so that both end with the same leftover. Each item that the server places
 * goes through SpawnGridItem, which also counts it for missions and the discovery book.
 */
#include "engine/logic/board/SpawnLogic.h"

#include "engine/base/EngineMath.h"
#include "engine/base/Sequences.h"
#include "engine/data/board/spawn/DynamicHouseData.h"
#include "engine/data/board/spawn/DynamicTrustCharacterComponentData.h"
#include "engine/logic/board/DiscoveryBookLogic.h"
#include "engine/logic/board/FreeTileSearch.h"
#include "engine/logic/missions/MissionReport.h"
#include "engine/state/board/GridItemBubble.h"
#include "engine/state/board/items/GridCollectable.h"

namespace Velmor::SpawnLogic {
namespace {

// Turns an empty queue into an absent one, which is how callers such as KeepInBubble tell that
// everything came out.
std::optional<GridItemDataList> UnlessEmpty(GridItemDataList queue) {
    return queue.empty() ? std::nullopt : std::optional(std::move(queue));
}

/// The first material that is queued more than once, or none.
Ptr<const GridItemData> NextPile(const GridItemDataList& queue) {
    // A material queued just once is no pile, and is placed like any other item.
    return FirstOrDefault(
        queue, [&](const auto& design) { return IsMaterial(design) && std::ranges::count(queue, design) > 1; });
}

/// Strikes out the entry that the item came from: one of its own design, or else a dynamic one of its rank.
void StrikeOut(GridItemDataList& queue, const GridItem& item) {
    // An item made from a dynamic entry may carry another design than the one queued, so its rank
    // has to identify the entry. If neither search finds one, the queue stays as it is, as it may
    // for a successor that was never queued.
    if (!RemoveFirst(queue, item.componentData)) {
        const int index =
            FindIndex(queue, [&](const auto& design) { return design->rank == item.Rank() && IsDynamic(design); });
        if (index >= 0) {
            queue.erase(queue.begin() + index);
        }
    }
}

void KeepInBubble(const Ref<GridItemBubble>& bubble, std::vector<Ref<GridItemBubble>>& bubbles,
                  const std::optional<GridItemDataList>& leftover) {
    // Without a leftover the bubble is emptied and also leaves the list, so no empty bubble
    // remains there.
    bubble->itemsInBubble = leftover.value_or(GridItemDataList());
    if (!leftover) {
        RemoveFirst(bubbles, bubble);
    }
}

} // namespace

bool IsMaterial(Ptr<const GridItemData> design) {
    const Ptr<const GridCollectableData> collectable = As<GridCollectableData>(design);
    return collectable && collectable->collectReward.resource->type == ResourceType::Material;
}

bool IsDynamic(Ptr<const GridItemData> design) {
    return Is<DynamicHouseData>(design) || Is<DynamicTrustCharacterComponentData>(design);
}

// Rolls each group in turn and joins the results. Given a spawning item, it overwrites that item's
// queue, so call it only once the old queue is out, as the production farm does.
GridItemDataList SetSpawnRandomItems(const std::vector<SpawnGroup>& spawnGroups, Ptr<GridItem> spawningGridItem) {
    GridItemDataList rolled;
    Ptr<const SpawnGroup> mostGenerous;
    for (const SpawnGroup& group : spawnGroups) {
        const int amount = group.itemAmount.RandomizeAmountToSpawn();
        if (group.spawnList.empty()) {
            continue;
        }
        Append(rolled, RandomizeItemsToSpawn(amount, group.spawnList));
        // The strict comparison lets the first of equal groups win. Groups with an empty list
        // never get here, so the fallback below has something to draw from.
        if (!mostGenerous || group.itemAmount.increaseAmountChance > mostGenerous->itemAmount.increaseAmountChance) {
            mostGenerous = &group;
        }
    }
    if (spawningGridItem) {
        // A spawning item should not come away with nothing because each amount rolled 0. If two
        // groups with chances of 0.2 and 0.5 both roll 0, one item is drawn from the second. The
        // queue is still empty if no group has a spawn list.
        if (rolled.empty() && mostGenerous) {
            rolled = RandomizeItemsToSpawn(1, mostGenerous->spawnList);
        }
        spawningGridItem->unspawnedItems = rolled;
    }
    return rolled;
}

// Each draw is independent, so the same design can come up several times. An amount of 0 or less
// gives an empty list. The chances must not be empty, which SetSpawnRandomItems sees to by
// skipping such groups.
GridItemDataList RandomizeItemsToSpawn(int amountOfItems, const std::vector<SpawnItemChance>& spawnItemChances) {
    GridItemDataList drawn;
    while (CountOf(drawn) < amountOfItems) {
        const float samplePoint = EngineMath::RandomSamplingPoint();
        drawn.push_back(
            GetByWeightedSample(spawnItemChances, samplePoint, &SpawnItemChance::chanceTickets).gridItemData);
    }
    return drawn;
}

// The tiles are taken as given, so the caller must have found them free or cleared them.
Ref<GridItem> SpawnGridItem(Ptr<const GridItemData> itemToSpawn, const GridTileList& itemTilePositions,
                            GridTileItems& gridTileItems, MissionContainer& missionContainer,
                            const ClaimMissionRewardParameters& claimParameters, Ptr<DiscoveryBook> discoveryBook,
                            Ptr<const GridTile> spawningTile) {
    const Ref<GridItem> item =
        itemToSpawn->InstantiateNew(gridTileItems, itemTilePositions, missionContainer, spawningTile);
    // Listeners hear of the item before it is put on the board.
    GridItem::InvokeOnGridItemCreated(item, spawningTile);
    item->PutOn(gridTileItems);
    CountCreatedItem(item->componentData, missionContainer, claimParameters, discoveryBook);
    return item;
}

// One item can advance two kinds of mission: those for its exact design, and those for its merge
// type, which are keyed by the Id of the type's lowest rank. Both are added before the single
// claim. The discovery book may be null, and is then skipped.
void CountCreatedItem(Ptr<const GridItemData> design, MissionContainer& missionContainer,
                      const ClaimMissionRewardParameters& claimParameters, Ptr<DiscoveryBook> discoveryBook) {
    MissionReport report(missionContainer);
    report.Add(1, MissionType::MergeCreateItem, design->Id);
    if (!design->mergeType.empty()) {
        report.Add(1, MissionType::MergeCreateItemType,
                   GridItemData::GetGridItemDataMinRank(design->mergeType, true)->Id);
    }
    report.Claim(claimParameters);
    if (discoveryBook) {
        DiscoveryBookLogic::TryDiscoverItem(design, *discoveryBook, false);
    }
}

SpawnedItems SpawnItemsServer(Ptr<const GridTile> spawningTile, GridItemDataList itemsToSpawn,
                              GridTileItems& gridTileItems, const GridTileSet& lockedGridTiles,
                              MissionContainer& missionContainer, const ClaimMissionRewardParameters& claimParameters,
                              DiscoveryBook& discoveryBook) {
    GridItemList spawned;
    // Puts one item near the spawning tile and tells whether there was room. It does not touch the
    // queue, so an entry must be removed only after it succeeds.
    const auto place = [&](Ptr<const GridItemData> design) {
        const auto tiles = MergeGridLogic::GetClosestEmptyTilesBiased(
            design, spawningTile, gridTileItems, lockedGridTiles, GridItemSpawnSearchArea,
            GridItemSpawnMaxDistanceEmptyTileToBiasTile, missionContainer);
        if (tiles) {
            spawned.push_back(SpawnGridItem(design, *tiles, gridTileItems, missionContainer, claimParameters,
                                            &discoveryBook, spawningTile));
        }
        return tiles.has_value();
    };

    // Materials queued more than once go first, each kind as one pile on the tiles of a single
    // item. The loop ends when no such kind is left or a pile finds no room.
    for (auto material = NextPile(itemsToSpawn); material && place(material); material = NextPile(itemsToSpawn)) {
        const Ref<GridCollectable> pile = Cast<GridCollectable>(spawned.back());
        // Erasing gives the number of entries that the pile stands for. With 5 entries of 10 each,
        // all 5 leave the queue and the pile holds 50. Missions have counted it as one created
        // item by then.
        const auto count = static_cast<int64_t>(std::erase(itemsToSpawn, material));
        pile->originalAmount = ToInt(pile->collectableResources.amount * count);
        pile->collectableResources.amount = pile->originalAmount;
    }
    // Works from the back, so the last entry is placed first. It stops at the first item without
    // room, even if an earlier entry might fit, and that item stays queued.
    while (!itemsToSpawn.empty() && place(itemsToSpawn.back())) {
        itemsToSpawn.pop_back();
    }
    return {std::move(spawned), UnlessEmpty(std::move(itemsToSpawn))};
}

std::optional<GridItemDataList> SpawnItemsClient(Ptr<const GridTile> animationSpawnTile, GridItemDataList itemsToSpawn,
                                                 GridTileItems& gridTileItems, const GridItemList& alreadySpawnedItems,
                                                 MissionContainer& missionContainer,
                                                 const ClaimMissionRewardParameters& claimParameters,
                                                 DiscoveryBook& discoveryBook) {
    // Must come before the entries are struck out. For three entries of a material that came as
    // one pile, this leaves one and the loop then removes it. The other way round, one would be
    // struck out, the remaining two cut to one, and that one wrongly left over.
    RemoveDuplicateGridCollectableClient(itemsToSpawn, alreadySpawnedItems);
    for (const Ref<GridItem>& item : alreadySpawnedItems) {
        StrikeOut(itemsToSpawn, *item);
    }
    GridItem::InitializeExisting(alreadySpawnedItems, gridTileItems, animationSpawnTile, missionContainer,
                                 claimParameters, &discoveryBook);
    return UnlessEmpty(std::move(itemsToSpawn));
}

void RemoveDuplicateGridCollectableClient(GridItemDataList& leftoverItems, const GridItemList& alreadySpawnedItems) {
    for (const Ref<GridItem>& item : alreadySpawnedItems) {
        // Stops at one entry, which is left for StrikeOut to remove.
        while (IsMaterial(item->componentData) && std::ranges::count(leftoverItems, item->componentData) > 1) {
            RemoveFirst(leftoverItems, item->componentData);
        }
    }
}

// An absent queue counts as an empty one: nothing is spawned and it stays absent.
GridItemList ReleaseUnspawnedItemsServer(Ref<GridItem> spawningItem, GridTileItems& gridTileItems,
                                         const GridTileSet& lockedGridTiles, MissionContainer& missionContainer,
                                         const ClaimMissionRewardParameters& claimParameters,
                                         DiscoveryBook& discoveryBook) {
    auto [spawned, leftover] =
        SpawnItemsServer(spawningItem->MainGridTile(), spawningItem->unspawnedItems.value_or(GridItemDataList()),
                         gridTileItems, lockedGridTiles, missionContainer, claimParameters, discoveryBook);
    spawningItem->unspawnedItems = std::move(leftover);
    // A structured binding is not moved implicitly on return, so without the explicit move the
    // list would be copied.
    return std::move(spawned);
}

void ReleaseUnspawnedItemsClient(Ref<GridItem> spawningItem, const GridItemList& alreadySpawnedItems,
                                 GridTileItems& gridTileItems, MissionContainer& missionContainer,
                                 const ClaimMissionRewardParameters& claimParameters, DiscoveryBook& discoveryBook) {
    // A depleteable item may lack a queue and still be sent an item, since its successor can come
    // in the same list. For other items an absent queue means that client and server disagree.
    if (!spawningItem->unspawnedItems && !Is<IDepleteable>(spawningItem)) {
        throw InvalidOperationException(
            "unknown error - no unspawnedItems on client but recieved spawned items from server");
    }
    spawningItem->unspawnedItems =
        SpawnItemsClient(spawningItem->MainGridTile(), spawningItem->unspawnedItems.value_or(GridItemDataList()),
                         gridTileItems, alreadySpawnedItems, missionContainer, claimParameters, discoveryBook);
}

GridItemList BubbleSpawnItemsServer(Ref<GridItemBubble> bubble, std::vector<Ref<GridItemBubble>>& bubbles,
                                    Ptr<const GridTile> nearGridTile, GridTileItems& gridTileItems,
                                    const GridTileSet& lockedGridTiles, MissionContainer& missionContainer,
                                    const ClaimMissionRewardParameters& claimParameters, DiscoveryBook& discoveryBook) {
    auto [spawned, leftover] = SpawnItemsServer(nearGridTile, bubble->itemsInBubble, gridTileItems, lockedGridTiles,
                                                missionContainer, claimParameters, discoveryBook);
    // Whatever found no room goes back into the bubble, to be released by a later call.
    KeepInBubble(bubble, bubbles, leftover);
    return std::move(spawned);
}

void BubbleSpawnItemsClient(Ref<GridItemBubble> bubble, std::vector<Ref<GridItemBubble>>& bubbles, Point animatePoint,
                            const GridItemList& alreadySpawnedItems, GridTileItems& gridTileItems,
                            MissionContainer& missionContainer, const ClaimMissionRewardParameters& claimParameters,
                            DiscoveryBook& discoveryBook) {
    // The point is wrapped in a tile because SpawnItemsClient takes its origin as one.
    KeepInBubble(bubble, bubbles,
                 SpawnItemsClient(GridTile::Unregistered(animatePoint), bubble->itemsInBubble, gridTileItems,
                                  alreadySpawnedItems, missionContainer, claimParameters, discoveryBook));
}

Ref<GridItem> DepleteItemServer(Ref<IDepleteable> depletedItem, GridTileItems& gridTileItems,
                                MissionContainer& missionContainer, const ClaimMissionRewardParameters& claimParameters,
                                DiscoveryBook& discoveryBook) {
    // The old item goes first, because its successor is put on the very same tiles. They are read
    // from the item after its removal, so TakeOff has to leave the item's own tile list intact.
    DepleteItemClient(depletedItem, gridTileItems);
    const Ptr<const GridItemData> successor = depletedItem->OnDepleteSpawn();
    if (!successor) {
        return nullptr;
    }
    return SpawnGridItem(successor, depletedItem->GridTiles(), gridTileItems, missionContainer, claimParameters,
                         &discoveryBook, nullptr);
}

// Only takes the item off the board. The server builds on this and then adds the successor, if
// there is one.
void DepleteItemClient(Ref<IDepleteable> depletedItem, GridTileItems& gridTileItems) {
    depletedItem->Item().TakeOff(gridTileItems);
}

} // namespace Velmor::SpawnLogic
