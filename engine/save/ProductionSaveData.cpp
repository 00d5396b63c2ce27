/*
 * Runs the city's factories and refineries. Starting one notes the time in the section's map and
 * occupies a worker; claiming it pays out the produce, removes the entry and returns the worker.
 * No end is stored in the maps: whether a run is done is worked out from its start and the
 * building's upgrade each time it is asked. Inventory, workers, missions and alliance come from
 * the current sections, which must therefore be set, while the PlayerSave passed in only serves
 * the claiming of mission rewards.
 */
#include "engine/save/ProductionSaveData.h"

#include "core/Lists.h"
#include "core/Type.h"
#include "engine/data/city/InvestmentLevels.h"
#include "engine/data/resources/CraftRecipe.h"
#include "engine/logic/missions/MissionReport.h"
#include "engine/save/PlayerSave.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/resources/WorkManager.h"

namespace Velmor {
namespace {

Inventory& CurrentInventory() {
    return *ResourceSaveData::Instance().inventory;
}

WorkManager& CurrentWorkers() {
    return *ResourceSaveData::Instance().workManager;
}

MissionContainer& CurrentMissions() {
    return *MissionSaveData::Instance().MissionContainer;
}

// The current AllianceSaveData must already hold an alliance, since times, amounts and recipes all
// hang on its upgrades.
const CityUpgrade& UpgradeOf(InvestmentBuildingType type) {
    return AllianceSaveData::Instance().alliance->CurrentUpgrade(type);
}

// With a completion time of 90 minutes, a run begun at 10:00 ends at 11:30. If an upgrade lowers
// the time to 60 meanwhile, the same run ends at 11:00.
DateTime FactoryEnd(InvestmentBuildingType type, DateTime start) {
    return start.AddMinutes(UpgradeOf(type).FactoryCompletionTimeMinutes);
}

// The building scales the recipe's own time: a modifier of 0.5 and a recipe of 40 minutes give 20
// minutes.
DateTime RefineryEnd(InvestmentBuildingType type, DateTime start, const CraftRecipe& recipe) {
    return start.AddMinutes(UpgradeOf(type).RefineryTimeModifier * recipe.completionTimeMinutes);
}

// Earning goes through a MissionReport rather than straight to the inventory, so that the missions
// are involved too.
void Collect(const ResourceAmount& produce, PlayerSave& playerSave) {
    MissionReport(CurrentMissions()).Earn(CurrentInventory(), produce).Claim(ClaimMissionRewardParameters(playerSave));
}

} // namespace

void ProductionSaveData::Describe(Type<ProductionSaveData>& type) {
    type.Field("ProducingFactories", &ProductionSaveData::ProducingFactories)
        .Field("ProducingRefineries", &ProductionSaveData::ProducingRefineries);
}

bool ProductionSaveData::IsFactoryDone(InvestmentBuildingType type) const {
    // The first test guards the second, which looks the start time up and needs an entry for the
    // building.
    return FactoryIsProducing(type) && FactoryEnd(type, GetFactoryStartTime(type)) <= TimeWrapper::UtcNow();
}

void ProductionSaveData::StartFactory(InvestmentBuildingType type, PlayerSave& playerSave) {
    if (FactoryIsProducing(type) || CurrentWorkers().IdleWorkers() <= 0) {
        return;
    }
    // One reading of the clock serves both the map and the worker, so the worker's end agrees with
    // IsFactoryDone while the upgrade stays the same.
    const DateTime now = TimeWrapper::UtcNow();
    const DateTime end = FactoryEnd(type, now);
    ProducingFactories.Add(type, now);
    ClaimMissionRewardParameters parameters(playerSave);
    CurrentWorkers().UseWorker(type, end, CurrentMissions(), parameters);
}

std::optional<ResourceAmount> ProductionSaveData::ClaimFactory(InvestmentBuildingType type, PlayerSave& playerSave) {
    if (!IsFactoryDone(type)) {
        return std::nullopt;
    }
    const CityUpgrade& upgrade = UpgradeOf(type);
    const ResourceAmount produce(Resource::GetInstance(upgrade.FactoryProducedResource), upgrade.AmountProduced);
    Collect(produce, playerSave);
    // Without the entry a second claim returns nothing, and the factory can be started again.
    ProducingFactories.erase(type);
    CurrentWorkers().ReturnWorkerProduction(type);
    return produce;
}

bool ProductionSaveData::CanRefineRecipe(InvestmentBuildingType type, Ptr<const CraftRecipe> refineRecipe) const {
    return Contains(UpgradeOf(type).UnlockedRefineryRecipes, refineRecipe->Id);
}

bool ProductionSaveData::IsRefineryDone(InvestmentBuildingType type) const {
    return RefineryIsProducing(type) &&
           RefineryEnd(type, GetRefineryStartTime(type), *GetProducedRecipe(type)) <= TimeWrapper::UtcNow();
}

void ProductionSaveData::StartRefinery(InvestmentBuildingType type, Ptr<const CraftRecipe> refineRecipe,
                                       PlayerSave& playerSave) {
    // Everything is tested before anything changes, so a refused start costs nothing. The costs
    // are checked here although they are only spent in the last step, after the worker has been
    // taken.
    if (!CanRefineRecipe(type, refineRecipe) || RefineryIsProducing(type) || CurrentWorkers().IdleWorkers() <= 0 ||
        !CurrentInventory().CanRemoveResource(refineRecipe->craftRecipeCosts)) {
        return;
    }
    const DateTime now = TimeWrapper::UtcNow();
    // The recipe is kept with the start time because both the length of the run and its produce
    // depend on it.
    ProducingRefineries.Add(type, {now, refineRecipe});
    ClaimMissionRewardParameters parameters(playerSave);
    CurrentWorkers().UseWorker(type, RefineryEnd(type, now, *refineRecipe), CurrentMissions(), parameters);
    MissionReport(CurrentMissions()).Spend(CurrentInventory(), refineRecipe->craftRecipeCosts).Claim(parameters);
}

std::optional<ResourceAmount> ProductionSaveData::ClaimRefinery(InvestmentBuildingType type, PlayerSave& playerSave) {
    if (!IsRefineryDone(type)) {
        return std::nullopt;
    }
    // Has to come before the erase, which removes the entry that GetProducedRecipe reads. The
    // amount follows the building's upgrade at the time of the claim, not of the start.
    const CraftedItemAmount produce(GetProducedRecipe(type)->craftedResource, UpgradeOf(type).AmountProduced);
    Collect(produce, playerSave);
    ProducingRefineries.erase(type);
    CurrentWorkers().ReturnWorkerProduction(type);
    return produce;
}

} // namespace Velmor
