/*
 * Checks the parts of the design data that carry a player forward: missions, levels, trust
 * characters with their orders, and city buildings. The three steps are called by DesignCheck::Run
 * after the settings blocks are known to exist, which is why the settings instances are
 * dereferenced here without a test. They only read the design data and report through Expect and
 * Need. The two helpers answer questions that need a search: which missions can be unlocked in
 * some order, and whether a recipe makes what an order asks for.
 */
#include "client/designdata/check/DesignCheck.h"
#include "core/Lists.h"
#include "engine/data/city/InvestmentLevels.h"
#include "engine/data/customers/OrderData.h"
#include "engine/data/missions/DailyMissionStreakData.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/data/player/PlayerLevelData.h"
#include "engine/data/resources/CraftRecipe.h"
#include "engine/data/trust/TrustCharacterData.h"
#include "engine/data/trust/TrustOrderData.h"

namespace Velmor {
namespace {

// An exclusive bound: the highest and lowest id may differ by 49 at most.
constexpr int WidestSpanOfCharacterIds = 50;

/// The Ids of the missions that a player can come to by completing others.
std::vector<int> ReachableMissions() {
    std::vector<int> reached;
    // Repeats whole passes until one adds nothing. Starting at 1 while the list is empty makes the
    // first comparison 1 against 0, so the first pass runs. If it adds three missions, the next
    // test compares 0 with 3 and goes on; a pass without additions compares 3 with 3 and stops. No
    // mission is added twice, so the loop ends.
    for (size_t before = 1; std::exchange(before, reached.size()) != reached.size();) {
        for (const auto& mission : MissionDescription::instances.Values()) {
            if (!mission->DailyMission && !Contains(reached, mission->Id) &&
                mission->UnlockRequirementsFulfilled(reached)) {
                // Added at once, so missions later in the same pass already see it as completed.
                reached.push_back(mission->Id);
            }
        }
    }
    return reached;
}

// The subcategory is compared for equality, not by shared bits. A wish that combines several kinds
// therefore finds no recipe as long as each good has the single subType bit that CheckCrafting
// asks for.
bool MatchesARecipe(const TrustSubOrderDescription& wish) {
    return Any(CraftRecipe::instances.Values(), [&](const auto& recipe) {
        return recipe->craftedResource->subType == wish.craftSubcategory && recipe->recipeTier == wish.craftTier;
    });
}

} // namespace

void DesignCheck::CheckMissions() {
    const auto missions = MissionDescription::instances.Values();
    const std::vector<int> reachable = ReachableMissions();
    for (const auto& mission : missions) {
        // Daily missions are exempt because ReachableMissions leaves them out; their supply is
        // tested by the pools below. Missions that wait for each other in a circle are caught
        // here, since neither ever enters the list.
        Expect(mission->DailyMission || Contains(reachable, mission->Id), *mission, "can never start");
        Expect(!mission->Retroactive || mission->CanSetRetroactiveProgress(), *mission, "cannot be retroactive");
    }

    const DailyMissionStreakData& daily = *DailyMissionStreakData::instance;
    Expect(!daily.MissionStreakChain.empty(), daily, "needs a streak");
    // Pairs each category with the number of missions drawn from it. A pool of 2 with a count of 3
    // is reported as drawing 3 of only 2; a pool equal to the count passes.
    for (const auto& draw : {std::pair(DailyMissionType::MergeMap, daily.DailyMergeMapMissionCount),
                             std::pair(DailyMissionType::Workshop, daily.DailyWorkshopMissionCount),
                             std::pair(DailyMissionType::Resource, daily.DailyCurrencyMissionCount)}) {
        const int pool = CountIf(missions, [&](const auto& mission) {
            return mission->DailyMission && mission->DailyMissionType() == draw.first;
        });
        Expect(pool >= draw.second, daily, "draws {0} of only {1} missions of the category {2}", draw.second, pool,
               draw.first);
    }

    const PlayerLevelData& experience = *PlayerLevelData::instance;
    // The first entry's value is ignored, so 0, 10, 20 passes and 0, 10, 0 does not. The size is
    // tested separately, because a single entry would leave nothing for the second test to look
    // at.
    Expect(experience.levels.size() > 1 && All(experience.levels | std::views::drop(1),
                                               [](const auto& step) { return step.NextLevelExperience > 0; }),
           experience, "needs steps above 0 after its first entry");
}

void DesignCheck::CheckNeighbours() {
    const auto characters = TrustCharacterData::instances.Values();
    const auto orders = TrustOrderData::instances.Values();
    for (const auto& character : characters) {
        Expect(character->Name.ends_with("_TCD"), *character, "needs a name that ends in \"_TCD\"");
        Expect(character->unlockWithMission != nullptr, *character, "needs unlockWithMission");
        // The difference is signed and each character is compared with the others in turn, so the
        // higher id gets the blame. With ids 100 and 150, 150 - 100 is 50 and fails, while 100 -
        // 150 is -50 and passes.
        Expect(All(characters, [&](const auto& other) { return character->Id - other->Id < WidestSpanOfCharacterIds; }),
               *character, "needs an id within {0} of the others'", WidestSpanOfCharacterIds);
        Expect(Any(orders,
                   [&](const auto& order) { return order->trustCharacter == character && order->trustLevel == 1; }),
               *character, "needs a trust order of level 1");
    }
    for (const auto& order : orders) {
        for (int slot = 0; slot < TrustOrderData::SubOrderCount; ++slot) {
            const auto& wishes = *order->GetSubOrderList(slot);
            // Emptiness is tested on its own, since a test over the entries of an empty list finds
            // nothing wrong. The message counts slots from 1, the loop from 0.
            Expect(!wishes.empty() && All(wishes, MatchesARecipe), *order,
                   "needs goods of one kind and of a tier that a recipe makes in slot {0}", slot + 1);
        }
    }
    const OrderData& settings = *OrderData::instance;
    // The chain needs one entry more than an order has sub-orders, so changing SubOrderCount means
    // extending the chain in the data too.
    Expect(CountOf(settings.trustOrderTokenChain) == TrustOrderData::SubOrderCount + 1, settings,
           "needs {0} entries in trustOrderTokenChain", TrustOrderData::SubOrderCount + 1);
    Expect(MissionDescription::instances.ContainsKey(settings.trustOrderTutorialCompleteMissionId), settings,
           "needs a trustOrderTutorialMission");
}

void DesignCheck::CheckCity() {
    using enum InvestmentBuildingType;
    for (const auto type :
         {TownHall, WorkerBarracks, PowerPlant, Academy, Lighthouse, Bank, Barber, Tailor, Carpenter}) {
        Need(Contains(InvestmentLevels::BuildingTypes(), type), Format("the city building {0}", type));
    }
    for (const auto& building : InvestmentLevels::instances.Values()) {
        const InvestmentBuildingType type = building->BuildingType;
        // A building without levels is judged by a default CityUpgrade, because front() must not
        // be called on an empty list.
        const CityUpgrade start = building->Levels.empty() ? CityUpgrade() : building->Levels.front().Reward;
        // Each of these conditions reads as "if it is this type, then", so buildings of other
        // types pass untouched.
        Expect(type != Bank || start.ExtraGoldCapacity > 0, *building, "has no room for silver at its first level");
        Expect(type != Lighthouse || start.ButterflySpawnAmountMin > 0, *building,
               "brings no butterflies at its first level");
        // A capacity of 1 fails and 2 is the lowest that passes.
        Expect(type != TownHall || start.CityCapacity > 1, *building, "needs room for more than one player");
        for (const InvestmentLevel& level : building->Levels) {
            // Tested per level, unlike the rules above that look at the first level: a Tailor
            // level without a recipe is reported even if its neighbours have some.
            Expect(type != Tailor || !level.Reward.UnlockedRefineryRecipes.empty(), *building,
                   Format("unlocks no recipe at level {0}", level.Level));
        }
    }
}

} // namespace Velmor
