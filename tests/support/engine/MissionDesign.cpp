/*
 * Registers the city's buildings and the daily mission settings. AddBuilding makes one building
 * with three levels and hands back pointers to their upgrades, which AddCity then fills in level
 * by level. The gem rewards look up a registered resource, so AddResourceDesign has to run before
 * AddMissionDesign.
 */
#include "engine/data/city/InvestmentLevels.h"
#include "engine/data/missions/DailyMissionStreakData.h"
#include "tests/support/engine/RulesTest.h"
#include "tests/support/engine/TestDesign.h"

namespace Velmor {
namespace {

/// Gives the building's upgrades, by level.
std::array<Ptr<CityUpgrade>, 3> AddBuilding(InvestmentBuildingType type) {
    const BatchOrdersData orders{.amountOrdersToCreate = 2,
                                 .tokensPerOrder = 40,
                                 .cashOrders = true,
                                 .cashPerOrder = 50,
                                 .bigOrderDefiners = {}};
    // The enum value serves as the Id, so each building type can be added just once.
    InvestmentLevels& building = AddDesign<InvestmentLevels>(static_cast<int>(type), EnumName(type));
    building.BuildingType = type;
    // The first two levels carry the batch of orders and the third carries none, so tests have
    // both cases.
    building.Levels = {{0, {}, {orders}, 0}, {100, {}, {orders}, 1}, {300, {}, {}, 2}};
    // The pointers lead into the elements of Levels, so they are taken after the list is assigned.
    // Replacing or growing the list later could leave them pointing at elements that are gone.
    return {&building.Levels[0].Reward, &building.Levels[1].Reward, &building.Levels[2].Reward};
}

void AddCity() {
    using enum InvestmentBuildingType;
    const auto townHall = AddBuilding(TownHall);
    const auto barracks = AddBuilding(WorkerBarracks);
    const auto powerPlant = AddBuilding(PowerPlant);
    // The returned upgrades are dropped, since the loop below sets nothing for this building.
    AddBuilding(Academy);
    const auto lighthouse = AddBuilding(Lighthouse);
    const auto bank = AddBuilding(Bank);

    // Levels count from 0 here. Level 2 gives a level cap of 3, a city capacity of 1 + 4 * 2 = 9,
    // 2 extra workers, 20 extra energy and 300,000 extra gold capacity. The lighthouse has the
    // same values at each level.
    for (int level = 0; level < 3; ++level) {
        townHall[level]->InvestmentLevelCap = level + 1;
        townHall[level]->CityCapacity = 1 + 4 * level;
        barracks[level]->ExtraWorkers = level;
        powerPlant[level]->ExtraEnergy = 10 * level;
        lighthouse[level]->ButterflySpawnCooldownMinutesMin = 10;
        lighthouse[level]->ButterflySpawnCooldownMinutesMax = 20;
        lighthouse[level]->ButterflySpawnAmountMin = 1;
        lighthouse[level]->ButterflySpawnAmountMax = 2;
        bank[level]->ExtraGoldCapacity = 100'000 * (level + 1);
    }
}

} // namespace

void AddMissionDesign() {
    AddCity();
    AddDesign<DailyMissionStreakData>(1, "daily_missions", [](DailyMissionStreakData& daily) {
        daily.DailyMergeMapMissionCount = 2;
        daily.DailyWorkshopMissionCount = 1;
        daily.DailyCurrencyMissionCount = 1;
        daily.MissionStreakChain = {{{Amount(TestResource::Gem, 1)}, {}}, {{Amount(TestResource::Gem, 5)}, {}}};
    });
}

} // namespace Velmor
