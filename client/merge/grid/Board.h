#pragma once

#include "engine/data/board/grid/GridTile.h"
#include "platform/assets/AssetReference.h"

namespace Velmor {

class DiscoveryBook;
class MissionContainer;
class WorkManager;
struct ChallengePassChallengeParameters;
struct ClaimMissionRewardParameters;

/// The parts of the current save that the board's rules are called with. Ask each time: a reload replaces them.
namespace Board {

GridTileItems& Items();
WorkManager& Work();
MissionContainer& Missions();
DiscoveryBook& Book();
ClaimMissionRewardParameters RewardParameters();
/// Counts a deed towards the challenge pass.
void CheckCompletedChallenges(const ChallengePassChallengeParameters& deed);

/// Every tile that is blocked, under a cloud or in a locked area.
GridTileSet LockedTiles();
/// Under a cloud or in a locked area.
bool IsCovered(Ptr<const GridTile> tile);
/// Covered or blocked.
bool IsLocked(Ptr<const GridTile> tile);
/// The same, but a tutorial that blocks tiles decides which are blocked.
bool IsLockedForInput(Ptr<const GridTile> tile);
/// No open tile is free.
bool IsFull();
void ShowGridFullTooltip();

/// Holds input until the answer clears the gate's timer, or for five seconds if none comes.
void BlockInputUntilAnswered();
/// The item's picture for windows and bubbles.
AssetReference IconOf(const GridItemData& design);

} // namespace Board

} // namespace Velmor
