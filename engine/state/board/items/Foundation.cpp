/*
 * Counts the houses given to a foundation and swaps it for a mansion once the count reaches the
 * design's amount. On the server, UseOtherItemServer takes the house and makes the mansion; the
 * outcome carries that mansion to UseOtherItemClient, which takes the house again on its side and
 * places the mansion it was given. The same work can be split: AddHouse_ClientPredict takes the
 * house at once, and AddHouse_ClientSync adds the mansion later. Each path takes its house through
 * TakeHouse, which changes the count, the mission progress and the tile map together.
 */
#include "engine/state/board/items/Foundation.h"

#include "core/Format.h"
#include "core/Lists.h"
#include "core/Type.h"
#include "engine/logic/board/SpawnLogic.h"
#include "engine/logic/missions/MissionReport.h"
#include "engine/state/board/items/House.h"

namespace Velmor {

void Foundation::Describe(Type<Foundation>& type) {
    type.Base<GridItem>()
        .Namespace(StateNamespace)
        .Field("itemsPlaced", &Foundation::itemsPlaced)
        .AfterRead(&Foundation::CheckDesignIs<Velmor::FoundationData>);
}

Ptr<const MansionData> Foundation::ConnectedMansionData() const {
    const auto mansions = OfType<MansionData>(GridItemData::GetGridItemsOfMergeType(MergeType()));
    return mansions.empty() ? nullptr : mansions.front();
}

// The house must be of this chain, built, and at the chain's top rank: with a mergeMaxRank of 5, a
// built house of rank 4 is refused.
bool Foundation::CanUseDragged(Ptr<const GridItem> other) const {
    const Ptr<const House> house = As<House>(other);
    return house && house->MergeType() == MergeType() && house->Rank() == house->componentData->mergeMaxRank &&
           house->Built();
}

GridItemList Foundation::AddHouse_ClientPredict(Ref<GridItem> otherItem, GridTileItems& gridTileItems,
                                                MissionContainer& missionContainer,
                                                const ClaimMissionRewardParameters& claimParameters) {
    GridItemList removed = TakeHouse(otherItem, gridTileItems, missionContainer, claimParameters);
    // Raised here and not in AddHouse_ClientSync, so the split path announces each house once.
    InvokeOnItemAddedToFoundation(Keep(this));
    return removed;
}

void Foundation::AddHouse_ClientSync(GridTileItems& gridTileItems, MissionContainer& missionContainer,
                                     const ClaimMissionRewardParameters& claimParameters, DiscoveryBook& discoveryBook,
                                     Ref<GridItem> spawnedGridItem) {
    // The spawned item is touched only when the count has reached the goal, so it may be null for
    // earlier houses. TakeHouse must have run first, since it raises that count.
    if (IsFinished()) {
        InitializeExisting(spawnedGridItem, gridTileItems, nullptr, missionContainer, claimParameters, &discoveryBook);
    }
}

GridItemList Foundation::AddHouse_Server(Ref<GridItem> otherItem, GridTileItems& gridTileItems,
                                         MissionContainer& missionContainer,
                                         const ClaimMissionRewardParameters& claimParameters,
                                         DiscoveryBook& discoveryBook, Ref<GridItem> spawnedGridItem) {
    GridItemList removed = TakeHouse(otherItem, gridTileItems, missionContainer, claimParameters);
    AddHouse_ClientSync(gridTileItems, missionContainer, claimParameters, discoveryBook, spawnedGridItem);
    InvokeOnItemAddedToFoundation(Keep(this));
    return removed;
}

GridItemList Foundation::UseOtherItemClient(Ref<GridItem> otherItem, GridTileItems& gridTileItems, WorkManager&,
                                            const GridTileSet&, MissionContainer& missionContainer,
                                            const ClaimMissionRewardParameters& claimParameters,
                                            DiscoveryBook& discoveryBook, const ItemUseOutcome& outcome) {
    return AddHouse_Server(otherItem, gridTileItems, missionContainer, claimParameters, discoveryBook,
                           outcome.spawnedGridItem);
}

ItemUseOutcome Foundation::UseOtherItemServer(Ref<GridItem> otherItem, GridTileItems& gridTileItems, WorkManager&,
                                              const GridTileSet&, MissionContainer& missionContainer,
                                              const ClaimMissionRewardParameters& claimParameters, DiscoveryBook&) {
    const Ptr<const MansionData> builtMansion = FoundationData()->builtMansion;
    // Checked before anything changes, so a throw leaves the count, the missions and the board as
    // they were. It applies to the first house as well as the last.
    if (!builtMansion) {
        throw InvalidOperationException(Format("{0} names no mansion to build.", componentData));
    }

    ItemUseOutcome outcome{.completionTime = TimeWrapper::MinValue};
    outcome.removedGridItems = TakeHouse(otherItem, gridTileItems, missionContainer, claimParameters);
    if (IsFinished()) {
        outcome.spawnedGridItem =
            builtMansion->InstantiateNew(gridTileItems, gridTiles, missionContainer, MainGridTile());
        outcome.spawnedGridItem->PutOn(gridTileItems);
        // The mansion is counted without a discovery book here, whereas AddHouse_ClientSync passes
        // its book on.
        SpawnLogic::CountCreatedItem(builtMansion, missionContainer, claimParameters, nullptr);
    }
    return outcome;
}

// With 3 houses needed, this is false after the first and second and true after the third. It must
// be asked after TakeHouse has raised the count.
bool Foundation::IsFinished() const {
    return itemsPlaced == FoundationData()->amountOfItemsNeeded;
}

GridItemList Foundation::TakeHouse(const Ref<GridItem>& house, GridTileItems& gridTileItems,
                                   MissionContainer& missionContainer,
                                   const ClaimMissionRewardParameters& claimParameters) {
    // Raised first, because both the mission report and IsFinished below read the new count. The
    // report gets the total so far, not a step of one.
    ++itemsPlaced;
    MissionReport(missionContainer)
        .Set(itemsPlaced, MissionType::FoundationAddedHouses, ComponentDataId())
        .Claim(claimParameters);
    house->TakeOff(gridTileItems);

    GridItemList removed{house};
    if (IsFinished()) {
        // Listed as removed while its tiles still map to it. The reference in the list keeps the
        // foundation alive when the mansion replaces it in the map.
        removed.push_back(Keep(this));
    }
    return removed;
}

} // namespace Velmor
