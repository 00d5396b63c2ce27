/*
 * Describes the levels of the city's buildings and gives access to them. An InvestmentLevels entry
 * covers one building and holds its levels in order, each with a cost, a CityUpgrade that applies
 * at that level, and groups of big orders. Callers find the buildings through BuildingTypes and
 * read a level with the index operator.
 */
#include "engine/data/city/InvestmentLevels.h"

#include "core/Format.h"
#include "core/Lists.h"
#include "core/Type.h"

namespace Velmor {

void CityUpgrade::Describe(Type<CityUpgrade>& type) {
    // One record serves the different kinds of building, so many members stay at 0 or empty for a
    // given one. A new member needs a line here as well, or it is left out of the description.
    type.Field("InvestmentLevelCap", &CityUpgrade::InvestmentLevelCap)
        .Field("CityCapacity", &CityUpgrade::CityCapacity)
        .Field("ExtraWorkers", &CityUpgrade::ExtraWorkers)
        .Field("WorkerSpeed", &CityUpgrade::WorkerSpeed)
        .Field("ExtraEnergy", &CityUpgrade::ExtraEnergy)
        .Field("ExtraEnergyPerMinute", &CityUpgrade::ExtraEnergyPerMinute)
        .Field("BonusUncommonCraftChance", &CityUpgrade::BonusUncommonCraftChance)
        .Field("BonusRareCraftChance", &CityUpgrade::BonusRareCraftChance)
        .Field("BonusEpicCraftChance", &CityUpgrade::BonusEpicCraftChance)
        .Field("ButterflySpawnCooldownMinutesMin", &CityUpgrade::ButterflySpawnCooldownMinutesMin)
        .Field("ButterflySpawnCooldownMinutesMax", &CityUpgrade::ButterflySpawnCooldownMinutesMax)
        .Field("ButterflySpawnAmountMin", &CityUpgrade::ButterflySpawnAmountMin)
        .Field("ButterflySpawnAmountMax", &CityUpgrade::ButterflySpawnAmountMax)
        .Field("ExtraGoldCapacity", &CityUpgrade::ExtraGoldCapacity)
        .Field("UnlockedHair", &CityUpgrade::UnlockedHair)
        .Field("UnlockedFaces", &CityUpgrade::UnlockedFaces)
        .Field("UnlockedSkins", &CityUpgrade::UnlockedSkins)
        .Field("UnlockedTails", &CityUpgrade::UnlockedTails)
        .Field("UnlockedOutfits", &CityUpgrade::UnlockedOutfits)
        .Field("UnlockedShopDecorations", &CityUpgrade::UnlockedShopDecorations)
        .Field("PlayerSlots", &CityUpgrade::PlayerSlots)
        .Field("QueueSlots", &CityUpgrade::QueueSlots)
        .Field("AmountProduced", &CityUpgrade::AmountProduced)
        .Field("FactoryCompletionTimeMinutes", &CityUpgrade::FactoryCompletionTimeMinutes)
        .Field("FactoryProducedResource", &CityUpgrade::FactoryProducedResource)
        .Field("RefineryTimeModifier", &CityUpgrade::RefineryTimeModifier)
        .Field("UnlockedRefineryRecipes", &CityUpgrade::UnlockedRefineryRecipes);
}

void InvestmentLevel::Describe(Type<InvestmentLevel>& type) {
    type.Field("PointCost", &InvestmentLevel::PointCost)
        .Field("Reward", &InvestmentLevel::Reward)
        .Field("BatchOrderSubGroups", &InvestmentLevel::BatchOrderSubGroups)
        .Field("Level", &InvestmentLevel::Level);
}

void InvestmentLevels::Describe(Type<InvestmentLevels>& type) {
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.City")
        .Field("BuildingType", &InvestmentLevels::BuildingType)
        .Field("TownHallLevelRequired", &InvestmentLevels::TownHallLevelRequired)
        .Field("Levels", &InvestmentLevels::Levels);
}

std::vector<InvestmentBuildingType> InvestmentLevels::BuildingTypes() {
    // The types are read from the registered instances, not from the enum, so a building without
    // level data does not appear.
    std::vector<InvestmentBuildingType> types = Select(instances, &InvestmentLevels::BuildingType);
    // An entry whose BuildingType was left at its default is dropped, so callers do not meet None.
    std::erase(types, InvestmentBuildingType::None);
    return types;
}

Ptr<const InvestmentLevel> InvestmentLevels::operator[](int level) const {
    // A negative level can only be a mistake and throws, while a level past the end is a normal
    // question, such as asking for the next level of a finished building.
    if (level < 0) {
        throw ArgumentOutOfRangeException(Format("{0} has no level {1}", BuildingType, level));
    }
    // The level is the position in Levels; the Level member is not consulted, so the list must be
    // in order and start at level 0. With five entries, 4 is the last level and 5 gives none. The
    // pointer leads to the entry inside the list, not to a copy, so the list must not be changed
    // while it is in use.
    return HasIndex(Levels, level) ? &Levels[level] : nullptr;
}

} // namespace Velmor
