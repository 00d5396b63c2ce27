#pragma once

#include "engine/data/board/items/BuildingData.h"
#include "engine/state/board/items/GridItem.h"

namespace Velmor {

/// Takes built houses from the top of its chain, and gives way to the mansion when it has enough of them.
class Foundation final : public GridItem {
public:
    static void Describe(Type<Foundation>& type);

    Ptr<const Velmor::FoundationData> FoundationData() const { return Cast<Velmor::FoundationData>(componentData); }
    /// The first mansion design of its chain, or none.
    Ptr<const MansionData> ConnectedMansionData() const;

    bool CanBeDisplacedByOtherTiles() const override { return false; }
    bool CanUseDragged(Ptr<const GridItem> other) const override;

    /// Gives the items that leave the board. A finished foundation keeps its tiles until the mansion arrives.
    GridItemList AddHouse_ClientPredict(Ref<GridItem> otherItem, GridTileItems& gridTileItems,
                                        MissionContainer& missionContainer,
                                        const ClaimMissionRewardParameters& claimParameters);
    void AddHouse_ClientSync(GridTileItems& gridTileItems, MissionContainer& missionContainer,
                             const ClaimMissionRewardParameters& claimParameters, DiscoveryBook& discoveryBook,
                             Ref<GridItem> spawnedGridItem);
    /// Both steps at once, with the mansion that the server made.
    GridItemList AddHouse_Server(Ref<GridItem> otherItem, GridTileItems& gridTileItems,
                                 MissionContainer& missionContainer,
                                 const ClaimMissionRewardParameters& claimParameters, DiscoveryBook& discoveryBook,
                                 Ref<GridItem> spawnedGridItem);

    GridItemList UseOtherItemClient(Ref<GridItem> otherItem, GridTileItems& gridTileItems, WorkManager& workManager,
                                    const GridTileSet& lockedGridTiles, MissionContainer& missionContainer,
                                    const ClaimMissionRewardParameters& claimParameters, DiscoveryBook& discoveryBook,
                                    const ItemUseOutcome& outcome) override;
    ItemUseOutcome UseOtherItemServer(Ref<GridItem> otherItem, GridTileItems& gridTileItems, WorkManager& workManager,
                                      const GridTileSet& lockedGridTiles, MissionContainer& missionContainer,
                                      const ClaimMissionRewardParameters& claimParameters,
                                      DiscoveryBook& discoveryBook) override;

    int itemsPlaced = 0;

private:
    bool IsFinished() const;
    GridItemList TakeHouse(const Ref<GridItem>& house, GridTileItems& gridTileItems, MissionContainer& missionContainer,
                           const ClaimMissionRewardParameters& claimParameters);
};

} // namespace Velmor
