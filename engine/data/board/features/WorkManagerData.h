#pragma once

#include "engine/data/base/BaseData.h"

namespace Velmor {

class FreeEnergyScratchData;
class MissionDescription;

/// Workers and energy before any bonus.
class WorkManagerData final : public SingletonBaseData<WorkManagerData> {
public:
    static void Describe(Type<WorkManagerData>& type);

    int BaseMaxWorkers = 0;
    float BaseWorkerSpeed = 0;
    int BaseMaxEnergy = 0;
    float BaseEnergyPerMinute = 0;
    /// Until this is completed, every scratch ticket wins `firstFreeEnergyData`.
    Ptr<const MissionDescription> firstFreeEnergyMissionRequirement;
    Ptr<const FreeEnergyScratchData> firstFreeEnergyData;
};

} // namespace Velmor
