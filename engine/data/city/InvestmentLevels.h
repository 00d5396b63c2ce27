#pragma once

#include "engine/data/city/BatchOrdersData.h"
#include "engine/data/city/InvestmentBuildingType.h"

namespace Velmor {

/// What holds while a building is at one level. Each rule reads the members that concern it from its own building.
struct CityUpgrade {
    static void Describe(Type<CityUpgrade>& type);

    /// On the town hall: the highest level of the other buildings.
    int InvestmentLevelCap = 0;
    /// On the town hall: the alliance's member places.
    int CityCapacity = 0;
    int ExtraWorkers = 0;
    float WorkerSpeed = 0;
    int ExtraEnergy = 0;
    /// A fraction of the base rate.
    float ExtraEnergyPerMinute = 0;
    float BonusUncommonCraftChance = 0;
    float BonusRareCraftChance = 0;
    float BonusEpicCraftChance = 0;
    float ButterflySpawnCooldownMinutesMin = 0;
    float ButterflySpawnCooldownMinutesMax = 0;
    int ButterflySpawnAmountMin = 0;
    int ButterflySpawnAmountMax = 0;
    /// The storage cap of silver.
    int ExtraGoldCapacity = 0;
    std::vector<std::string> UnlockedHair;
    std::vector<std::string> UnlockedFaces;
    std::vector<std::string> UnlockedSkins;
    std::vector<std::string> UnlockedTails;
    std::vector<std::string> UnlockedOutfits;
    std::vector<std::string> UnlockedShopDecorations;
    int PlayerSlots = 0;
    int QueueSlots = 0;
    /// For each run of a factory or refinery.
    int AmountProduced = 0;
    float FactoryCompletionTimeMinutes = 0;
    /// A resource Id.
    int FactoryProducedResource = 0;
    /// A factor on a recipe's crafting time.
    float RefineryTimeModifier = 0;
    std::vector<int> UnlockedRefineryRecipes;
};

struct InvestmentLevel {
    static void Describe(Type<InvestmentLevel>& type);

    /// The total of tokens at which the building reaches this level.
    int PointCost = 0;
    CityUpgrade Reward;
    std::vector<BatchOrdersData> BatchOrderSubGroups;
    int Level = 0;
};

/// The levels of one city building. Its Id is the number of its building type.
class InvestmentLevels final : public BaseData<InvestmentLevels> {
public:
    static void Describe(Type<InvestmentLevels>& type);

    /// The buildings that a city has, in the order of the registry.
    static std::vector<InvestmentBuildingType> BuildingTypes();

    int MaxLevel() const { return static_cast<int>(Levels.size()) - 1; }
    /// None past the last level.
    Ptr<const InvestmentLevel> operator[](int level) const;

    InvestmentBuildingType BuildingType = InvestmentBuildingType::None;
    int TownHallLevelRequired = 0;
    /// From level 0, at which a building starts.
    std::vector<InvestmentLevel> Levels;
};

} // namespace Velmor
