#pragma once

#include "engine/data/board/items/GridItemData.h"

namespace Velmor {

/// An entry of a spawn list that comes out as a keepsake of the next neighbour to unlock, and as gold when there is
/// none. No item on the board has it as its design.
class DynamicTrustCharacterComponentData final : public GridItemData {
public:
    static void Describe(Type<DynamicTrustCharacterComponentData>& type);

    Ref<GridItem> InstantiateNew(const GridTileItems& gridTileItems, const GridTileList& gridTiles,
                                 const MissionContainer& missions, Ptr<const GridTile> spawningTile) const override;
    /// None: a spawn draws another design in its place, so no item on the board carries this one.
    const std::type_info& ItemClass() const override;
    void InitializeExisting(Ref<GridItem> gridItem, Ptr<const GridTile> spawningTile, bool isNew) const override;

    Ptr<const GridItemData> GetCurrentTrustCharacterSpawned(const MissionContainer& missionContainer) const;
};

} // namespace Velmor
