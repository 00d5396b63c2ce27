#pragma once

#include <optional>

#include "engine/data/board/grid/GridTile.h"
#include "engine/logic/missions/MissionLogic.h"
#include "engine/state/resources/ResourceAmount.h"

namespace Velmor {

class CraftSlot;
class DiscoveryBook;
class UnlockedTrustCharacter;

/// Brings a save up to date at login, where it lags behind the design data. The two repairs of the discovery book
/// return the rewards that they added to the inventory, or nothing if no entry was missing.
namespace LoginLogic {

/// Starts the missions that have become available, and pays those that the player has already fulfilled.
void UnlockMissions(MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters);

/// Discovers and redeems the keepsakes of the neighbours that are unlocked.
std::optional<ResourceAmount> UpdateTrustCharacterChains(DiscoveryBook& discoveryBook,
                                                         const std::vector<Ref<UnlockedTrustCharacter>>& unlocked,
                                                         Inventory& inventory, MissionContainer& missions,
                                                         const ClaimMissionRewardParameters& claimParameters);
/// Discovers and redeems the components of the chains that have a mansion on the board.
std::optional<ResourceAmount> UpdateHouseComponentData(const GridItemList& gridItems, DiscoveryBook& discoveryBook,
                                                       Inventory& inventory, MissionContainer& missions,
                                                       const ClaimMissionRewardParameters& claimParameters);

/// Empties the slots whose start never had its answer, because the game was left or the start failed after it was
/// predicted. Nothing was paid for them, and no answer will come now. Returns how many were freed.
int FreeUnansweredCraftSlots(const std::vector<Ref<CraftSlot>>& craftSlots);

} // namespace LoginLogic

} // namespace Velmor
