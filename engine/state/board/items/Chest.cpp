#include "engine/state/board/items/Chest.h"

#include "core/Type.h"

namespace Velmor {

// Saves name this class without a namespace.
void Chest::Describe(Type<Chest>& type) {
    type.Base<GridItem>().AfterRead(&Chest::CheckDesignIs<Velmor::ChestData>);
}

std::vector<SpawnGroup> Chest::ActiveSpawnGroups(const MissionContainer& missions) const {
    return ChestData()->spawnList->GetActiveSpawnGroups(missions, 1);
}

} // namespace Velmor
