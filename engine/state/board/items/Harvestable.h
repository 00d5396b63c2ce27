#pragma once

#include "engine/base/TimeWrapper.h"
#include "engine/data/board/items/HarvestData.h"
#include "engine/data/board/spawn/DynamicSpawnList.h"
#include "engine/state/board/SpeedUp.h"
#include "engine/state/board/items/GridItem.h"

namespace Velmor {

/// Yields items for energy and a worker's time. They are rolled when the harvest starts and released when it is due.
class Harvestable : public GridItem, public IDepleteable, public IGemSpeedUp, public IAdSpeedUp {
public:
    static void Describe(Type<Harvestable>& type);

    const Harvestable& Item() const override { return *this; }
    /// The cost of the current step.
    virtual Velmor::HarvestData HarvestData() const = 0;
    virtual std::vector<SpawnGroup> ActiveSpawnGroups(const MissionContainer& missions) const = 0;
    virtual void NextHarvestStep() {}

    /// Stays true until all of the yield is out.
    bool IsHarvesting() const { return harvestCompleteTime != TimeWrapper::MinValue; }
    virtual bool CanStartHarvest() const { return !IsHarvesting(); }
    virtual bool CanCompleteHarvest(DateTime timeNow) const;
    bool HasEnoughEnergy(const WorkManager& workManager, float energyDriftTreshold = 0) const;
    /// Energy and an idle worker.
    bool HasEnoughResources(const WorkManager& workManager, float energyDriftTreshold = 0) const;
    /// When the running harvest ends, or one would that started now.
    DateTime GetHarvestCompletionTime(const WorkManager& workManager) const;
    /// When a harvest would end that started now.
    DateTime GetNewHarvestCompletionTime(const WorkManager& workManager) const;
    bool CanFinishHarvestFreeTime() const;
    /// The same, with the server's allowance for a client whose clock runs ahead.
    bool CanFinishHarvestFreeTimeServer() const;

    bool Mergable() const override { return componentData->mergable && !IsHarvesting(); }
    bool CanBeUsedByInstantWorker(const WorkManager& workManager, DateTime timeNow) const override;

    SpeedUpIdentifier GetIdentifier() const override { return {MainGridTile()->position}; }
    DateTime CompleteTime() const override { return harvestCompleteTime; }
    bool CanFreeSpeedup() const override { return CanFinishHarvestFreeTime(); }
    void SpeedUp(Ptr<const GemSpeedUpBuyable> buyable, WorkManager& workManager) override;
    void SpeedUp(Ptr<const AdReward> adReward, WorkManager& workManager) override;

    DateTime harvestCompleteTime = TimeWrapper::MinValue;
};

} // namespace Velmor
