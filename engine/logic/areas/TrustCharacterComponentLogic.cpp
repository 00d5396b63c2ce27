/*
 * Exchanges the final piece of a chain for an unlocked character and clears up what the chain
 * leaves behind. The server variant searches the board for leftover pieces, picks gold for each
 * and spawns it, while the client variant is given the gold and finds the pieces by looking at the
 * tiles it will stand on. After that both add the character to the list, report to the missions
 * and clean the producers' queues, in that order. The returned changes tell the caller which items
 * came, went or were altered.
 */
#include "engine/logic/areas/TrustCharacterComponentLogic.h"

#include "engine/base/Sequences.h"
#include "engine/data/board/spawn/DynamicTrustCharacterComponentData.h"
#include "engine/data/trust/TrustCharacterData.h"
#include "engine/logic/board/SpawnLogic.h"
#include "engine/logic/missions/MissionReport.h"
#include "engine/state/board/items/TrustCharacterComponent.h"
#include "engine/state/trust/UnlockedTrustCharacter.h"

namespace Velmor::TrustCharacterComponentLogic {
namespace {

GridItemList LeftoverPieces(const FinalTrustCharacterComponent& finalComponent, const GridTileItems& gridTileItems) {
    // The final component is left out by identity, not by class, so a second final component of
    // the same chain counts as a leftover. The merge type alone is not enough either: the item
    // must also be one of the two component classes.
    return Where(ItemsOn(gridTileItems), [&](const Ref<GridItem>& item) {
        return item != &finalComponent && item->MergeType() == finalComponent.MergeType() &&
               (Is<TrustCharacterComponent>(item) || Is<FinalTrustCharacterComponent>(item));
    });
}

/// Of the piece's rank if producers give keepsakes of that rank, and otherwise of the highest that they give.
Ptr<const GridItemData> GoldFor(const Ref<GridItem>& piece) {
    const std::vector<int> ranks =
        Select(OfType<DynamicTrustCharacterComponentData>(GridItemData::instances.Values()), &GridItemData::rank);
    if (ranks.empty()) {
        throw IndexOutOfRangeException("There is no dynamic trust character component to take a rank from.");
    }
    // If the producers give ranks 1, 2 and 4, a piece of rank 2 turns into gold of rank 2, but
    // pieces of rank 3 and rank 6 both turn into gold of rank 4. A gap in the ranks thus leads to
    // the highest, not to the nearest. The test for an empty list above is needed because the
    // maximum of an empty range is undefined.
    const int rank = Contains(ranks, piece->Rank()) ? piece->Rank() : std::ranges::max(ranks);
    const Ptr<const GridItemData> gold = GridItemData::GetGridItemData(rank, GridItemData::GoldMergeType);
    if (!gold) {
        throw InvalidOperationException(Format(
            "Tried to replace {0} with a gridItem with mergeType {1} and rank {2} but no such gridItem was found",
            piece->ClassName(), GridItemData::GoldMergeType, rank));
    }
    return gold;
}

void ReportUnlock(const UnlockedTrustCharacter& character, MissionContainer& missions,
                  const ClaimMissionRewardParameters& claimParameters) {
    MissionReport(missions)
        .Complete(MissionType::TrustCharacterUnlock, character.trustCharacter->Id)
        .Set(character.trustLevel, MissionType::TrustLevelReached, character.trustCharacter->Id)
        .Claim(claimParameters);
}

/// Gives the producers whose queues changed: none while someone can still be unlocked.
GridItemList DropQueuedKeepsakes(const GridTileItems& gridTileItems, const MissionContainer& missions) {
    GridItemList changed;
    // The answer depends on the missions, so this has to run after ReportUnlock has entered the
    // new character there.
    if (TrustCharacterData::GetNextUnlockableTrustCharacter(missions)) {
        return changed;
    }
    const auto isKeepsake = [](Ptr<const GridItemData> entry) { return Is<DynamicTrustCharacterComponentData>(entry); };
    for (const Ref<GridItem>& item : ItemsOn(gridTileItems)) {
        // An item may have no queue at all. One whose queue held no keepsake is not reported as
        // changed, and the entries that remain keep their order.
        if (item->unspawnedItems && std::erase_if(*item->unspawnedItems, isKeepsake) > 0) {
            changed.push_back(item);
        }
    }
    return changed;
}

} // namespace

BoardChanges UnlockTrustCharacterServer(Ref<FinalTrustCharacterComponent> finalTrustCharacterComponent,
                                        GridTileItems& gridTileItems, UnlockedTrustCharacters& unlockedTrustCharacters,
                                        MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters,
                                        DiscoveryBook& discoveryBook) {
    const GridItemList pieces = LeftoverPieces(*finalTrustCharacterComponent, gridTileItems);
    // All gold is chosen before anything leaves the board. GoldFor can throw, and at this point a
    // failure still leaves board, list and missions untouched.
    const GridItemDataList gold = Select(pieces, GoldFor);

    BoardChanges changes{.removedGridItems = {finalTrustCharacterComponent}};
    Append(changes.removedGridItems, pieces);
    finalTrustCharacterComponent->TakeOff(gridTileItems);
    for (size_t i = 0; i < pieces.size(); ++i) {
        // The piece has to go first, since the gold takes over exactly its tiles. Those tiles are
        // read from the piece after it has left the board. Pieces and gold match by index.
        pieces[i]->TakeOff(gridTileItems);
        changes.spawnedGridItems.push_back(SpawnLogic::SpawnGridItem(
            gold[i], pieces[i]->gridTiles, gridTileItems, missions, claimParameters, &discoveryBook, nullptr));
    }

    const auto character = MakeRef<UnlockedTrustCharacter>(finalTrustCharacterComponent->TrustCharacter());
    unlockedTrustCharacters.push_back(character);
    ReportUnlock(*character, missions, claimParameters);
    changes.changedGridItems = DropQueuedKeepsakes(gridTileItems, missions);
    return changes;
}

BoardChanges UnlockTrustCharacterClient(Ref<FinalTrustCharacterComponent> finalTrustCharacterComponent,
                                        const GridItemList& spawnedGridItems, GridTileItems& gridTileItems,
                                        UnlockedTrustCharacters& unlockedTrustCharacters, MissionContainer& missions,
                                        const ClaimMissionRewardParameters& claimParameters,
                                        DiscoveryBook& discoveryBook) {
    BoardChanges changes{.spawnedGridItems = spawnedGridItems, .removedGridItems = {finalTrustCharacterComponent}};
    for (const Ref<GridItem>& gold : spawnedGridItems) {
        // Read before InitializeExisting puts the gold on the board; afterwards the same lookup
        // would find the gold and not the piece it replaces. Each gold item therefore needs a
        // piece under its main tile.
        changes.removedGridItems.push_back(gridTileItems.At(gold->MainGridTile()));
    }
    finalTrustCharacterComponent->TakeOff(gridTileItems);
    GridItem::InitializeExisting(spawnedGridItems, gridTileItems, nullptr, missions, claimParameters, &discoveryBook);

    const auto character = MakeRef<UnlockedTrustCharacter>(finalTrustCharacterComponent->TrustCharacter());
    unlockedTrustCharacters.push_back(character);
    // Listeners already find the character in the list, but the missions have not yet heard of the
    // unlock.
    OnTrustCharUnlock.Raise();
    ReportUnlock(*character, missions, claimParameters);
    changes.changedGridItems = DropQueuedKeepsakes(gridTileItems, missions);
    GridItem::InvokeOnGridTrustCharacterUnlock(finalTrustCharacterComponent->FinalTrustCharacterComponentData());
    return changes;
}

} // namespace Velmor::TrustCharacterComponentLogic
