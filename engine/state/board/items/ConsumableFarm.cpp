/*
 * Reads the farm as a harvestable whose design must be a consumable farm's, and draws its spawn
 * groups from that design for the given missions.
 */
#include "engine/state/board/items/ConsumableFarm.h"

#include "core/Type.h"

namespace Velmor {

void ConsumableFarm::Describe(Type<ConsumableFarm>& type) {
    type.Base<Harvestable>()
        .Namespace(StateNamespace)
        .AfterRead(&ConsumableFarm::CheckDesignIs<Velmor::ConsumableFarmData>);
}

std::vector<SpawnGroup> ConsumableFarm::ActiveSpawnGroups(const MissionContainer& missions) const {
    return ConsumableFarmData()->spawnList->GetActiveSpawnGroups(missions, 1);
}

} // namespace Velmor
