#pragma once

#include "engine/data/board/grid/GridTile.h"

namespace Velmor {

class CloudAreaRecord;
class DiscoveryBook;
class GridSaveData;
class LockedAreaRecord;
class MissionContainer;
class PlayerSave;
struct ClaimMissionRewardParameters;

/// The three things that close a tile of the board: a cloud, an area that is not bought yet, and being blocked behind
/// an obstacle. An area is closed while its record is listed. The callers test whether it may be opened.
namespace LockedTileLogic {

using CloudAreaRecords = std::vector<Ref<CloudAreaRecord>>;
using LockedAreaRecords = std::vector<Ref<LockedAreaRecord>>;

/// What opening an area has brought about.
struct UnlockedResponseWrapper {
    /// The tiles of the area's design.
    Ptr<const GridTileSet> unlockedTiles;
    /// The areas that the opened one names, also those that stay inaccessible.
    LockedAreaRecords unlockedLockedAreas;
    /// The clouds that became accessible. Only a cloud has any.
    CloudAreaRecords unlockedCloudAreas;
};

struct LiftedCloud {
    GridItemList spawnedGridItems;
    UnlockedResponseWrapper unlocked;
};

bool IsLocked(Ptr<const GridTile> tile, const GridTileSet& blockedTileRecord, const LockedAreaRecords& lockedAreaRecord,
              const CloudAreaRecords& cloudAreaRecord);
bool IsCloudLocked(Ptr<const GridTile> tile, const CloudAreaRecords& cloudAreaRecords);
bool IsInLockedArea(Ptr<const GridTile> tile, const LockedAreaRecords& lockedAreaRecords);
bool IsBlocked(Ptr<const GridTile> tile, const GridTileSet& blockedTileRecord);
/// True if any of them is.
bool IsBlocked(const GridTileList& tiles, const GridTileSet& blockedTileRecord);
/// Every closed tile: what the searches for a free tile take as `lockedGridTiles`.
GridTileSet CalculateLockedGridTiles(const GridTileSet& blockedTileRecord, const LockedAreaRecords& lockedAreaRecords,
                                     const CloudAreaRecords& cloudAreaRecords);
GridTileSet CalculateLockedGridTiles(const GridSaveData& board);

/// Opens the blocked region next to the tile of an obstacle that has gone, up to and including the tiles of further
/// obstacles. Gives the opened tiles.
GridTileList UpdateBlockedList(Ptr<const GridTile> startTile, GridTileSet& blockedTileRecord,
                               const GridTileItems& gridTileItems, DiscoveryBook& discoveryBook);
void RemoveAdjacentTilesFromBlockedList(Ptr<const GridTile> tile, GridTileSet& blockedTileRecord,
                                        const GridTileItems& gridTileItems, GridTileList& unblockedTiles);

UnlockedResponseWrapper UnlockLockedArea(Ref<LockedAreaRecord> areaToUnlock, LockedAreaRecords& lockedAreaRecords,
                                         const GridTileItems& gridTileItems, MissionContainer& missionContainer,
                                         const ClaimMissionRewardParameters& claimParameters,
                                         DiscoveryBook& discoveryBook);

// In both, the items come onto the board while the cloud's record is still listed, and count for missions before the
// lift does.
LiftedCloud UnlockCloudAreaServer(Ref<CloudAreaRecord> cloudAreaToUnlock, const GridTileSet& blockedTileRecords,
                                  CloudAreaRecords& cloudAreaRecords, const LockedAreaRecords& lockedRecords,
                                  GridTileItems& gridTileItems, MissionContainer& missionContainer,
                                  const ClaimMissionRewardParameters& claimParameters, DiscoveryBook& discoveryBook);
UnlockedResponseWrapper UnlockCloudAreaClient(const GridItemList& spawnedGridItems,
                                              Ref<CloudAreaRecord> cloudAreaToUnlock,
                                              const GridTileSet& blockedTileRecords, CloudAreaRecords& cloudAreaRecords,
                                              const LockedAreaRecords& lockedRecords, GridTileItems& gridTileItems,
                                              MissionContainer& missionContainer,
                                              const ClaimMissionRewardParameters& claimParameters,
                                              DiscoveryBook& discoveryBook);
/// The changes to records, book and missions that both variants share.
UnlockedResponseWrapper InternalUnlockCloudArea(
    const GridItemList& spawnedItems, Ref<CloudAreaRecord> cloudAreaToUnlock, const GridTileSet& blockedTileRecord,
    CloudAreaRecords& cloudAreaRecords, const LockedAreaRecords& lockedRecords, MissionContainer& missionContainer,
    const ClaimMissionRewardParameters& claimParameters, DiscoveryBook& discoveryBook);
/// The starter items under the cloud, but for those that would cover a tile that is taken.
GridItemList SpawnItemsForUnlockedCloudArea(const CloudAreaRecord& cloudAreaToUnlock, GridTileItems& gridTileItems,
                                            MissionContainer& missionContainer,
                                            const ClaimMissionRewardParameters& claimParameters);

/// Writes the cloud's starter items straight onto the board, numbered from 1, whatever stands there. Neither missions
/// nor the book hear of them.
void InstantiateGridItemsOnClient(PlayerSave& playerSave, const CloudAreaRecord& record);
void SetGridItem(Ptr<const GridTile> tile, Point starterTilePoint, int gridItemId, PlayerSave& playerSave, int64_t id);

} // namespace LockedTileLogic

} // namespace Velmor
