/*
 * Gives a scrapyard's current step its harvest cost and its spawns.
 */
#include "engine/state/board/items/Scrapyard.h"

#include "core/Lists.h"
#include "core/Type.h"

namespace Velmor {

void Scrapyard::Describe(Type<Scrapyard>& type) {
    type.Base<Harvestable>()
        .Namespace(StateNamespace)
        .Field("harvestStep", &Scrapyard::harvestStep)
        .AfterRead(&Scrapyard::CheckDesignIs<Velmor::ScrapyardData>);
}

// A step beyond the list takes the last entry: with two entries, step 1 reads index 0, and steps 2
// and 3 both read index 1.
HarvestData Scrapyard::HarvestData() const {
    const auto& steps = ScrapyardData()->harvestDatas;
    const size_t number = std::min(harvestStep, CountOf(steps));
    return steps.at(number - 1);
}

std::vector<SpawnGroup> Scrapyard::ActiveSpawnGroups(const MissionContainer& missions) const {
    return ScrapyardData()->spawnList->GetActiveSpawnGroups(missions, harvestStep);
}

} // namespace Velmor
