#pragma once

#include "core/time/DateTime.h"
#include "engine/logic/board/SpawnLogic.h"

namespace Velmor {

class ButterfliesState;
class Butterfly;
class DailyLiveOpsSaveData;
class InvestmentBuildingState;

/// When butterflies come, what they carry, and what catching one gives. The city's lighthouse sets their number and
/// pace, and daily buffs add to both.
namespace ButterflyLogic {

inline constexpr int AdButterflyId = -1;

bool CanSpawnButterflies(const ButterfliesState& butterfliesState, const InvestmentBuildingState& lighthouse,
                         const MissionContainer& missionContainer);
/// Allows for a request that comes a little early.
bool CanSpawnButterfliesServer(const ButterfliesState& butterfliesState, const InvestmentBuildingState& lighthouse,
                               const MissionContainer& missionContainer);

/// Adds a flight, drops the expired, sets the next time, and brings an ad butterfly if one is due.
void SpawnButterfliesServer(ButterfliesState& butterfliesState, const DailyLiveOpsSaveData& dailyLiveOpsSaveData,
                            const InvestmentBuildingState& lighthouse, const MissionContainer& missionContainer);
void SpawnButterfliesClient(ButterfliesState& butterfliesState, std::vector<Ref<Butterfly>> butterflies,
                            DateTime butterflySpawnTime, Ref<Butterfly> adButterfly, DateTime lastAdButterflySpawn);

// A butterfly whose item finds no room stays in the air. An unknown id throws.
SpawnLogic::SpawnedItems ClaimButterflyItemServer(int butterflyId, ButterfliesState& butterflies,
                                                  Ptr<const GridTile> nearGridTile, GridTileItems& gridTileItems,
                                                  const GridTileSet& lockedGridTiles,
                                                  MissionContainer& missionContainer,
                                                  const ClaimMissionRewardParameters& claimParameters,
                                                  DiscoveryBook& discoveryBook);
/// Gives what found no room; absent when everything did.
std::optional<GridItemDataList> ClaimButterflyItemClient(int butterflyId, ButterfliesState& butterflies,
                                                         Point animatePoint, const GridItemList& alreadySpawnedItems,
                                                         GridTileItems& gridTileItems,
                                                         MissionContainer& missionContainer,
                                                         const ClaimMissionRewardParameters& claimParameters,
                                                         DiscoveryBook& discoveryBook);
/// Puts the chosen reward into a new bubble, and gives the others up. False if no ad butterfly offers that item.
bool ClaimAdButterfly(int requestedGridItemId, ButterfliesState& butterfliesState,
                      std::vector<Ref<GridItemBubble>>& gridItemBubbles);

int GetCurrentDailyLiveOpsButterflyAmount(const DailyLiveOpsSaveData& dailyLiveOpsSaveData);
/// A fraction of the wait.
float GetCurrentDailyLiveOpsButterflyCooldownReduction(const DailyLiveOpsSaveData& dailyLiveOpsSaveData);

} // namespace ButterflyLogic

} // namespace Velmor
