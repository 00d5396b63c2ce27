/*
 * Ties a farm that fills on a timer to the shared logic: its spawns are picked by mission state
 * and by the step it stands at, while both ways of hurrying the timer pass the farm itself on to
 * ProductionFarmLogic. No method here changes harvestStep or harvestCompleteTime directly.
 */
#include "engine/state/board/items/ProductionFarm.h"

#include "core/Type.h"
#include "engine/logic/board/ProductionFarmLogic.h"
#include "engine/logic/board/TimerLogic.h"

namespace Velmor {

// Saves name this class without a namespace.
void ProductionFarm::Describe(Type<ProductionFarm>& type) {
    type.Base<GridItem>()
        .Field("harvestStep", &ProductionFarm::harvestStep)
        .Field("harvestCompleteTime", &ProductionFarm::harvestCompleteTime)
        .AfterRead(&ProductionFarm::CheckDesignIs<Velmor::ProductionFarmData>);
}

std::vector<SpawnGroup> ProductionFarm::ActiveSpawnGroups(const MissionContainer& missions) const {
    return ProductionFarmData()->spawnList->GetActiveSpawnGroups(missions, harvestStep);
}

bool ProductionFarm::CanFinishFreeTime() const {
    return TimerLogic::IsFreeTime(harvestCompleteTime);
}

// Neither argument is used; the farm alone goes on to the logic.
void ProductionFarm::SpeedUp(Ptr<const GemSpeedUpBuyable>, WorkManager&) {
    ProductionFarmLogic::GemSpeedupHarvestProductionFarm(Keep(this));
}

void ProductionFarm::SpeedUp(Ptr<const AdReward> adReward, WorkManager&) {
    ProductionFarmLogic::AdSpeedupHarvestProductionFarm(Keep(this), adReward);
}

} // namespace Velmor
