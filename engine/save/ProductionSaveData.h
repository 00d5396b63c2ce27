#pragma once

#include <optional>

#include "core/OrderedMap.h"
#include "core/time/DateTime.h"
#include "engine/data/city/InvestmentBuildingType.h"
#include "engine/save/SaveData.h"
#include "engine/state/resources/ResourceAmount.h"

namespace Velmor {

class CraftRecipe;
class PlayerSave;

/// What the player's workers are making in the city: a factory yields a fixed resource, a refinery a recipe's good.
/// Production runs on the client alone, and works on the current sections. A run's length follows the building's
/// present level.
class ProductionSaveData final : public SaveData<ProductionSaveData> {
public:
    static void Describe(Type<ProductionSaveData>& type);

    bool FactoryIsProducing(InvestmentBuildingType type) const { return ProducingFactories.contains(type); }
    DateTime GetFactoryStartTime(InvestmentBuildingType type) const { return ProducingFactories.At(type); }
    bool IsFactoryDone(InvestmentBuildingType type) const;
    /// Does nothing while the factory runs or no worker is idle.
    void StartFactory(InvestmentBuildingType type, PlayerSave& playerSave);
    /// Nothing until the run is done.
    std::optional<ResourceAmount> ClaimFactory(InvestmentBuildingType type, PlayerSave& playerSave);

    bool RefineryIsProducing(InvestmentBuildingType type) const { return ProducingRefineries.contains(type); }
    DateTime GetRefineryStartTime(InvestmentBuildingType type) const { return ProducingRefineries.At(type).first; }
    Ptr<const CraftRecipe> GetProducedRecipe(InvestmentBuildingType type) const {
        return ProducingRefineries.At(type).second;
    }
    bool CanRefineRecipe(InvestmentBuildingType type, Ptr<const CraftRecipe> refineRecipe) const;
    bool IsRefineryDone(InvestmentBuildingType type) const;
    /// Does nothing unless the refinery is idle and knows the recipe, a worker is idle and the costs can be paid.
    void StartRefinery(InvestmentBuildingType type, Ptr<const CraftRecipe> refineRecipe, PlayerSave& playerSave);
    /// Nothing until the run is done.
    std::optional<ResourceAmount> ClaimRefinery(InvestmentBuildingType type, PlayerSave& playerSave);

    // When each run began.
    OrderedMap<InvestmentBuildingType, DateTime> ProducingFactories;
    OrderedMap<InvestmentBuildingType, std::pair<DateTime, Ptr<const CraftRecipe>>> ProducingRefineries;
};

} // namespace Velmor
