/*
 * Grants free energy through tickets, held back by a wait that runs from the latest ticket.
 * Opening one checks the wait, marks the tickets of an earlier day, picks the prize, records the
 * new ticket and pays it. Tickets are not erased here: `isDirty` tells their owner what was added
 * or deleted.
 */
#include "engine/logic/board/FreeEnergyScratchLogic.h"

#include "engine/base/Sequences.h"
#include "engine/data/board/features/FreeEnergyScratchData.h"
#include "engine/data/board/features/WorkManagerData.h"
#include "engine/logic/missions/MissionReport.h"
#include "engine/state/missions/MissionContainer.h"
#include "engine/state/resources/WorkManager.h"

namespace Velmor::FreeEnergyScratchLogic {
namespace {

constexpr int BoxCount = 100;

Ptr<const FreeEnergyScratchData> PrizeFor(std::string_view name, const MissionContainer& missions) {
    const WorkManagerData& settings = *WorkManagerData::instance;
    // Until the required mission is completed, the requested name is ignored and a fixed first
    // prize is given.
    if (!missions.IsMissionCompleted(settings.firstFreeEnergyMissionRequirement)) {
        return settings.firstFreeEnergyData;
    }
    return FreeEnergyScratchData::instances[name];
}

} // namespace

Ref<FreeEnergyScratchState> GetRandomEnergyState(Tickets& freeEnergyScratchStates, std::string_view resourceName,
                                                 WorkManager& workManager, int clientBoxId, MissionContainer& missions,
                                                 const ClaimMissionRewardParameters& claimParameters) {
    // Boxes run from 0 to 99. A refusal returns before any ticket is marked or energy paid.
    if (clientBoxId < 0 || clientBoxId >= BoxCount || !CanOpenFreeEnergyScratch(freeEnergyScratchStates)) {
        return nullptr;
    }
    // Must run before the new ticket is added, or a reset would mark that one deleted too.
    RefreshStates(freeEnergyScratchStates);

    const Ref<FreeEnergyScratchState> ticket = MakeRef<FreeEnergyScratchState>();
    ticket->freeEnergyScratchData = PrizeFor(resourceName, missions);
    ticket->activationTime = TimeWrapper::UtcNow();
    ticket->boxId = clientBoxId;
    ticket->isDirty = TrackingStatus::ADDED;
    const auto energy = static_cast<float>(ticket->freeEnergyScratchData->energyAmount);
    freeEnergyScratchStates.push_back(ticket);

    workManager.AddEnergy(energy);
    MissionReport(missions).Add(1, MissionType::UseFreeScratchTicket).Claim(claimParameters);
    return ticket;
}

bool CanOpenFreeEnergyScratch(const Tickets& freeEnergyScratchStates) {
    // An empty list needs its own test, because `NextTime` then gives the current time, which may
    // not be later than itself. The comparison is strict, so the exact end of the wait is still
    // too early.
    return freeEnergyScratchStates.empty() || TimeWrapper::UtcNow() > NextTime(freeEnergyScratchStates);
}

DateTime NextTime(const Tickets& freeEnergyScratchStates) {
    // The status is not looked at, so a ticket marked deleted still counts while it is listed. One
    // from 05:00 blocks until 11:00, across the reset at 08:00.
    const auto latest = MaxByOrDefault(freeEnergyScratchStates, &FreeEnergyScratchState::activationTime);
    return latest ? latest->activationTime.AddHours(HOURS) : TimeWrapper::UtcNow();
}

DateTime DayStart() {
    // Shifting back before cutting to the date puts the early hours into the previous day. At
    // 07:30 on the 5th the shift gives 23:30 on the 4th, so the day began on the 4th at 08:00; at
    // 09:00 it began on the 5th at 08:00.
    return (TimeWrapper::UtcNow() - RESET_TIME).Date() + RESET_TIME;
}

bool IsNewDay(const Tickets& freeEnergyScratchStates) {
    const DateTime dayStart = DayStart();
    return freeEnergyScratchStates.empty() || Any(freeEnergyScratchStates, [&](const auto& ticket) {
               return ticket->activationTime <= dayStart || ticket->activationTime >= dayStart.AddDays(1);
           });
}

void RefreshStates(Tickets& freeEnergyScratchStates) {
    if (IsNewDay(freeEnergyScratchStates)) {
        ResetStates(freeEnergyScratchStates);
    }
}

bool ResetStates(Tickets& freeEnergyScratchStates) {
    for (const Ref<FreeEnergyScratchState>& ticket : freeEnergyScratchStates) {
        ticket->isDirty = TrackingStatus::DELETED;
    }
    return true;
}

} // namespace Velmor::FreeEnergyScratchLogic
