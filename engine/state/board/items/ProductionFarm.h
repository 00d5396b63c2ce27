/*
 * Models a board item that yields batches by a step counter and an end time, from which the rest
 * is worked out on demand. A batch can be collected once the end time has passed and charges
 * remain. No flag for being ready or empty is stored, so whatever changes harvestStep or
 * harvestCompleteTime changes these answers at once.
 */
#pragma once

#include "engine/base/TimeWrapper.h"
#include "engine/data/board/items/ProducerData.h"
#include "engine/data/board/spawn/DynamicSpawnList.h"
#include "engine/state/board/SpeedUp.h"
#include "engine/state/board/items/GridItem.h"

namespace Velmor {

/// Grows one batch after another without energy or a worker. The first is ready from the start.
class ProductionFarm final : public GridItem, public IDepleteable, public IGemSpeedUp, public IAdSpeedUp {
public:
    static void Describe(Type<ProductionFarm>& type);

    Ptr<const Velmor::ProductionFarmData> ProductionFarmData() const {
        return Cast<Velmor::ProductionFarmData>(componentData);
    }
    const ProductionFarm& Item() const override { return *this; }
    float HarvestMinutes() const { return ProductionFarmData()->harvestTime; }
    int MaxHarvestSteps() const { return ProductionFarmData()->spawnList->MaxSpawnCharges(); }
    std::vector<SpawnGroup> ActiveSpawnGroups(const MissionContainer& missions) const;

    bool IsProducingHarvest() const { return TimeWrapper::UtcNow() < harvestCompleteTime; }
    bool CanCollectHarvest() const { return !IsProducingHarvest() && !ChargesDepleted(); }
    bool CanFinishFreeTime() const;

    // A farm past its first step or with a timer running is kept out of merges, even if its design
    // allows them.
    bool Mergable() const override { return componentData->mergable && harvestStep == 1 && !IsProducingHarvest(); }
    // Steps count from 1: with three charges, step 3 is the last one and step 4 means that the
    // farm is used up.
    bool ChargesDepleted() const override { return harvestStep > MaxHarvestSteps(); }
    bool LastCharge() const override { return harvestStep == MaxHarvestSteps(); }
    Ptr<const GridItemData> OnDepleteSpawn() const override { return ProductionFarmData()->onDepleteSpawn; }

    SpeedUpIdentifier GetIdentifier() const override { return {MainGridTile()->position}; }
    DateTime CompleteTime() const override { return harvestCompleteTime; }
    bool CanFreeSpeedup() const override { return CanFinishFreeTime(); }
    void SpeedUp(Ptr<const GemSpeedUpBuyable> buyable, WorkManager& workManager) override;
    void SpeedUp(Ptr<const AdReward> adReward, WorkManager& workManager) override;

    int harvestStep = 1;
    DateTime harvestCompleteTime = TimeWrapper::MinValue;
};

} // namespace Velmor
