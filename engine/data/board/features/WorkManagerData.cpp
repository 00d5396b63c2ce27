/*
 * Describes the base figures for workers and energy, along with a mission and a prize for the
 * first free energy.
 */
#include "engine/data/board/features/WorkManagerData.h"

#include "core/Type.h"
#include "engine/data/board/features/FreeEnergyScratchData.h"
#include "engine/data/missions/MissionDescription.h"

namespace Velmor {

void WorkManagerData::Describe(Type<WorkManagerData>& type) {
    // The last two fields may be left out of the data, so code that uses the mission or the prize
    // has to allow for null.
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.MergeMap")
        .Field("BaseMaxWorkers", &WorkManagerData::BaseMaxWorkers)
        .Field("BaseWorkerSpeed", &WorkManagerData::BaseWorkerSpeed)
        .Field("BaseMaxEnergy", &WorkManagerData::BaseMaxEnergy)
        .Field("BaseEnergyPerMinute", &WorkManagerData::BaseEnergyPerMinute)
        .OptionalField("firstFreeEnergyMissionRequirement", &WorkManagerData::firstFreeEnergyMissionRequirement)
        .OptionalField("firstFreeEnergyData", &WorkManagerData::firstFreeEnergyData);
}

} // namespace Velmor
