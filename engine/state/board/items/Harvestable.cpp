/*
 * Answers the time, energy and worker questions about a harvest and hands gem or ad speed-ups to
 * HarvestLogic. The time checks rest on harvestCompleteTime: MinValue means that no harvest is
 * running, any other value is the end of the running one. InstantWorker, for one, writes that
 * field after paying for the harvest.
 */
#include "engine/state/board/items/Harvestable.h"

#include "core/Type.h"
#include "engine/logic/board/HarvestLogic.h"
#include "engine/logic/board/TimerLogic.h"
#include "engine/state/resources/WorkManager.h"

namespace Velmor {

void Harvestable::Describe(Type<Harvestable>& type) {
    type.Base<GridItem>().Namespace(StateNamespace).Field("harvestCompleteTime", &Harvestable::harvestCompleteTime);
}

bool Harvestable::CanCompleteHarvest(DateTime timeNow) const {
    return IsHarvesting() && harvestCompleteTime <= timeNow;
}

bool Harvestable::HasEnoughEnergy(const WorkManager& workManager, float energyDriftTreshold) const {
    // The drift is added to the energy in hand: with 9.6 energy, a cost of 10 and a drift of 0.5,
    // 10.1 is enough.
    return workManager.CurrentEnergy() + energyDriftTreshold >= static_cast<float>(HarvestData().energyCost);
}

bool Harvestable::HasEnoughResources(const WorkManager& workManager, float energyDriftTreshold) const {
    return HasEnoughEnergy(workManager, energyDriftTreshold) && workManager.IdleWorkers() > 0;
}

DateTime Harvestable::GetHarvestCompletionTime(const WorkManager& workManager) const {
    return IsHarvesting() ? harvestCompleteTime : GetNewHarvestCompletionTime(workManager);
}

DateTime Harvestable::GetNewHarvestCompletionTime(const WorkManager& workManager) const {
    // A faster worker shortens the harvest: 30 minutes at speed 2 end 15 minutes from now.
    return TimeWrapper::UtcNow().AddMinutes(HarvestData().harvestTimeMinutes / workManager.CurrentWorkerSpeed());
}

bool Harvestable::CanFinishHarvestFreeTime() const {
    return IsHarvesting() && TimerLogic::IsFreeTime(harvestCompleteTime);
}

bool Harvestable::CanFinishHarvestFreeTimeServer() const {
    return IsHarvesting() && TimerLogic::IsFreeTimeServer(harvestCompleteTime);
}

bool Harvestable::CanBeUsedByInstantWorker(const WorkManager& workManager, DateTime timeNow) const {
    if (IsHarvesting()) {
        return !CanCompleteHarvest(timeNow);
    }
    // An instant worker needs no idle worker, so only energy counts, and a harvest without
    // duration leaves it nothing to shorten.
    return HasEnoughEnergy(workManager) && HarvestData().harvestTimeMinutes > 0;
}

void Harvestable::SpeedUp(Ptr<const GemSpeedUpBuyable>, WorkManager& workManager) {
    HarvestLogic::GemSpeedupHarvest(Keep(this), workManager);
}

void Harvestable::SpeedUp(Ptr<const AdReward> adReward, WorkManager& workManager) {
    HarvestLogic::AdSpeedupHarvest(Keep(this), adReward, workManager);
}

} // namespace Velmor
