/*
 * A harvestable that takes its harvest data from its design and answers the questions about
 * charges with constants, so it keeps no count of its own.
 */
#pragma once

#include "engine/data/board/items/ProducerData.h"
#include "engine/state/board/items/Harvestable.h"

namespace Velmor {

/// Is harvested once, and leaves nothing in its place.
class ConsumableFarm final : public Harvestable {
public:
    static void Describe(Type<ConsumableFarm>& type);

    Ptr<const Velmor::ConsumableFarmData> ConsumableFarmData() const {
        return Cast<Velmor::ConsumableFarmData>(componentData);
    }
    Velmor::HarvestData HarvestData() const override { return ConsumableFarmData()->harvestData; }
    std::vector<SpawnGroup> ActiveSpawnGroups(const MissionContainer& missions) const override;

    // A roll blocks merging even if its list is empty, because the test is whether the list is
    // present, not whether it holds anything.
    bool Mergable() const override { return Harvestable::Mergable() && !unspawnedItems; }
    bool ChargesDepleted() const override { return true; }
    bool LastCharge() const override { return true; }
    Ptr<const GridItemData> OnDepleteSpawn() const override { return nullptr; }
};

} // namespace Velmor
