#pragma once

#include "engine/data/board/items/ProducerData.h"
#include "engine/data/board/spawn/DynamicSpawnList.h"
#include "engine/state/board/items/GridItem.h"

namespace Velmor {

/// Rolls its contents at the first opening, and merges only before that.
class Chest final : public GridItem {
public:
    static void Describe(Type<Chest>& type);

    Ptr<const Velmor::ChestData> ChestData() const { return Cast<Velmor::ChestData>(componentData); }
    bool Mergable() const override { return componentData->mergable && !unspawnedItems; }
    std::vector<SpawnGroup> ActiveSpawnGroups(const MissionContainer& missions) const;
};

} // namespace Velmor
