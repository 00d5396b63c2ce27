/*
 * Tracks a harvestable item by one counter, harvestStep, which picks the cost, the time and the
 * spawns of the next harvest and also tells when the item is used up. It rises by one in
 * NextHarvestStep, and a new harvest is refused while one is running or once the charges are gone.
 */
#pragma once

#include "engine/data/board/items/ProducerData.h"
#include "engine/state/board/items/Harvestable.h"

namespace Velmor {

/// Is harvested once for each charge of its spawn list, each time at that step's cost.
class Scrapyard final : public Harvestable {
public:
    static void Describe(Type<Scrapyard>& type);

    Ptr<const Velmor::ScrapyardData> ScrapyardData() const { return Cast<Velmor::ScrapyardData>(componentData); }
    Velmor::HarvestData HarvestData() const override;
    float HarvestMinutes() const { return HarvestData().harvestTimeMinutes; }
    int MaxHarvestSteps() const { return ScrapyardData()->spawnList->MaxSpawnCharges(); }
    std::vector<SpawnGroup> ActiveSpawnGroups(const MissionContainer& missions) const override;
    void NextHarvestStep() override { ++harvestStep; }

    bool Mergable() const override { return Harvestable::Mergable() && harvestStep == 1; }
    bool CanStartHarvest() const override { return !ChargesDepleted() && !IsHarvesting(); }
    // With four charges, steps 1 to 4 can be harvested and step 5 is depleted.
    bool ChargesDepleted() const override { return harvestStep > MaxHarvestSteps(); }
    bool LastCharge() const override { return harvestStep == MaxHarvestSteps(); }
    Ptr<const GridItemData> OnDepleteSpawn() const override { return ScrapyardData()->onDepleteSpawn; }

    int harvestStep = 1;
};

} // namespace Velmor
