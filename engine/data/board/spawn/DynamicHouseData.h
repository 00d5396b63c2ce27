#pragma once

#include "engine/data/board/items/GridItemData.h"

namespace Velmor {

class IDynamicHouseSpawnable;

/// An entry of a spawn list that comes out as a house piece of its rank, most likely of the chain that the player is
/// working on, and as gold while no chain is open. No item on the board has it as its design.
class DynamicHouseData final : public GridItemData {
public:
    struct Candidate {
        int tickets = 0;
        Ptr<const GridItemData> piece;
    };

    static void Describe(Type<DynamicHouseData>& type);

    Ref<GridItem> InstantiateNew(const GridTileItems& gridTileItems, const GridTileList& gridTiles,
                                 const MissionContainer& missions, Ptr<const GridTile> spawningTile) const override;
    /// None: a spawn draws another design in its place, so no item on the board carries this one.
    const std::type_info& ItemClass() const override;
    void InitializeExisting(Ref<GridItem> gridItem, Ptr<const GridTile> spawningTile, bool isNew) const override;

    std::vector<Candidate> CalculateSpawnList(const MissionContainer& missionContainer,
                                              const GridTileItems& gridTileItems) const;
    int CalculateSpawnWeight(const MissionContainer& missionContainer, const GridTileItems& gridTileItems,
                             const IDynamicHouseSpawnable& piece) const;
    /// The most likely piece, for showing. The one that comes out is drawn.
    Ptr<const GridItemData> GetCurrentHouseComponentSpawned(const MissionContainer& missionContainer,
                                                            const GridTileItems& gridTileItems) const;

    int starterTickets = 10;
    /// While the chain's foundation or mansion stands.
    int discoveredTickets = 10;
    /// While its foundation is the earliest on the board.
    int nextInProgressionTickets = 20;
    /// While its mansion stands.
    int completedTickets = -5;
    int ticketsPerLevelup = -3;
};

} // namespace Velmor
