#pragma once

#include "engine/data/board/grid/GridTile.h"

namespace Velmor {

class LockedAreaBuyable;

/// A part of the board under a cloud, which lifts for a player level and a neighbour's trust.
class CloudArea final : public BaseData<CloudArea> {
public:
    static void Describe(Type<CloudArea>& type);

    bool IsStarterAccessible() const { return startAccessible; }
    bool Contains(Ptr<const GridTile> tile) const { return gridTiles.contains(tile); }

    int playerLevel = 0;
    int trustCharacterId = 0;
    int trustCharacterLevel = 0;
    bool startAccessible = false;
    GridTileSet gridTiles;
    /// What becomes accessible when this cloud lifts.
    int m_cloudAreaIdToUnlock = 0;
    std::vector<int> m_lockedAreaIdsToUnlock;
};

/// A part of the board that is bought open. One that is priced in gems is a bonus island.
class LockedArea final : public BaseData<LockedArea> {
public:
    static void Describe(Type<LockedArea>& type);

    bool Contains(Ptr<const GridTile> tile) const { return gridTiles.contains(tile); }

    GridTileSet gridTiles;
    Ptr<const LockedAreaBuyable> buyable;
    /// What becomes accessible when this area is opened.
    std::vector<int> m_areaIdsToUnlock;
    /// Without this, a cloud that names the area does not make it accessible.
    bool unlockedByCloud = false;
};

} // namespace Velmor
