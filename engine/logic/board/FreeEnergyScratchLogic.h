#pragma once

#include <string_view>
#include <vector>

#include "engine/state/board/FreeEnergyScratchState.h"

namespace Velmor {
class MissionContainer;
class WorkManager;
struct ClaimMissionRewardParameters;
} // namespace Velmor

/// The scratch tickets that give free energy. Those of one day are remembered, so that no prize is won twice in it.
namespace Velmor::FreeEnergyScratchLogic {

using Tickets = std::vector<Ref<FreeEnergyScratchState>>;

/// The wait between two tickets.
inline constexpr int HOURS = 6;
/// When the tickets' day begins, in UTC.
inline constexpr TimeSpan RESET_TIME = TimeSpan::FromHours(8);

/// Opens a ticket for the prize of that name, and pays it. Gives none during the wait, or for a box that does not
/// exist.
Ref<FreeEnergyScratchState> GetRandomEnergyState(Tickets& freeEnergyScratchStates, std::string_view resourceName,
                                                 WorkManager& workManager, int clientBoxId, MissionContainer& missions,
                                                 const ClaimMissionRewardParameters& claimParameters);
bool CanOpenFreeEnergyScratch(const Tickets& freeEnergyScratchStates);
DateTime NextTime(const Tickets& freeEnergyScratchStates);
/// The latest reset at or before now.
DateTime DayStart();
bool IsNewDay(const Tickets& freeEnergyScratchStates);
/// Resets the tickets if a new day has begun.
void RefreshStates(Tickets& freeEnergyScratchStates);
/// Marks every ticket deleted. Their owner removes them.
bool ResetStates(Tickets& freeEnergyScratchStates);

} // namespace Velmor::FreeEnergyScratchLogic
