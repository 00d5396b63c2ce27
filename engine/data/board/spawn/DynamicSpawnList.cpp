/*
 * Resolves what a producer yields in three steps: the missions select a tier, the charge number
 * selects a charge within it, and the missions then filter that charge's groups. Tiers and charges
 * are returned as pointers into dynamicSpawnTiers, so they hold only while that list stays
 * unchanged. Active groups are returned as a new list. How many items a group gives is rolled
 * separately by SpawnItemAmount.
 */
#include "engine/data/board/spawn/DynamicSpawnList.h"

#include "core/Type.h"
#include "engine/base/EngineMath.h"
#include "engine/base/Sequences.h"
#include "engine/data/board/items/GridItemData.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/state/missions/MissionContainer.h"

namespace Velmor {

SpawnItemAmount SpawnItemAmount::Parse(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, ',');
    if (parts.size() < 2) {
        throw FormatException("An amount of items needs a minimum and a maximum.");
    }
    // The text "1,3,0.25" gives a minimum of 1, a maximum of 3 and a chance of 0.25. With "1,3"
    // the chance is 0, which selects the even draw in RandomizeAmountToSpawn.
    return {Velmor::Parse<int>(parts[0]), Velmor::Parse<int>(parts[1]),
            parts.size() == 3 ? Velmor::Parse<float>(parts[2]) : 0};
}

std::string SpawnItemAmount::ToString() const {
    // Writes all three parts even for a chance of 0, so "1,3" comes back as "1,3,0", which parses
    // to the same amount.
    return Format("{0},{1},{2}", minItemsToSpawn, maxItemsToSpawn, increaseAmountChance);
}

int SpawnItemAmount::RandomizeAmountToSpawn() const {
    if (increaseAmountChance == 0 || increaseAmountChance == 1) {
        return EngineMath::Random(minItemsToSpawn, maxItemsToSpawn);
    }
    return EngineMath::RandomStepwiseRoll(minItemsToSpawn, maxItemsToSpawn, increaseAmountChance);
}

void SpawnItemChance::Describe(Type<SpawnItemChance>& type) {
    type.Field("chanceTickets", &SpawnItemChance::chanceTickets).Field("gridItemData", &SpawnItemChance::gridItemData);
}

void SpawnGroup::Describe(Type<SpawnGroup>& type) {
    type.Field("itemAmount", &SpawnGroup::itemAmount)
        .Field("spawnList", &SpawnGroup::spawnList)
        .OptionalField("disablingMission", &SpawnGroup::disablingMission);
}

bool SpawnGroup::IsActive(const MissionContainer& missions) const {
    // Works the opposite way to a tier's mission: completing this one closes the group, while
    // completing a tier's opens the tier.
    return !missions.IsMissionCompleted(disablingMission);
}

void SpawnCharge::Describe(Type<SpawnCharge>& type) {
    type.Field("spawnGroups", &SpawnCharge::spawnGroups);
}

std::vector<SpawnGroup> SpawnCharge::GetActiveGroups(const MissionContainer& missions) const {
    return Where(spawnGroups, [&](const SpawnGroup& group) { return group.IsActive(missions); });
}

void DynamicSpawnTier::Describe(Type<DynamicSpawnTier>& type) {
    type.OptionalField("requiredMission", &DynamicSpawnTier::requiredMission)
        .Field("spawnCharges", &DynamicSpawnTier::spawnCharges);
}

void DynamicSpawnList::Describe(Type<DynamicSpawnList>& type) {
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.MergeMap.SpawnList")
        .Field("dynamicSpawnTiers", &DynamicSpawnList::dynamicSpawnTiers);
}

int DynamicSpawnList::MaxSpawnCharges() const {
    // Throws std::out_of_range if the list has no tiers.
    return CountOf(dynamicSpawnTiers.at(0).spawnCharges);
}

Ptr<const DynamicSpawnTier> DynamicSpawnList::GetCurrentSpawnTier(const MissionContainer& missions) const {
    const auto yieldsAnything = [&](const SpawnCharge& charge) {
        return Any(charge.spawnGroups, [&](const SpawnGroup& group) { return group.IsActive(missions); });
    };
    Ptr<const DynamicSpawnTier> current;
    // Runs to the end without stopping, since a later tier replaces an earlier one. If tiers two
    // and three are open but every group of the third is disabled, the second stays in force. The
    // order of the tiers in the data therefore matters.
    for (const DynamicSpawnTier& tier : dynamicSpawnTiers) {
        const bool open = !tier.requiredMission || missions.IsMissionCompleted(tier.requiredMission);
        if (open && Any(tier.spawnCharges, yieldsAnything)) {
            // Points at the element itself, so the loop must go by reference; a copy would leave
            // the pointer dangling.
            current = &tier;
        }
    }
    return current;
}

Ptr<const SpawnCharge> DynamicSpawnList::GetCurrentSpawnCharge(const MissionContainer& missions, int charge) const {
    const Ptr<const DynamicSpawnTier> tier = GetCurrentSpawnTier(missions);
    if (!tier) {
        return nullptr;
    }
    const int count = CountOf(tier->spawnCharges);
    // With three charges, charge 2 gives index 1, and charge 7 is held at 3 and gives index 2. A
    // single charge serves every number. The count is at least 1, because a tier in force has a
    // charge with an active group. With several charges the number must be 1 or more, or the
    // lookup throws.
    const size_t number = count == 1 ? 1 : std::min(charge, count);
    return &tier->spawnCharges.at(number - 1);
}

std::vector<SpawnGroup> DynamicSpawnList::GetActiveSpawnGroups(const MissionContainer& missions, int charge) const {
    const Ptr<const SpawnCharge> current = GetCurrentSpawnCharge(missions, charge);
    // Can be empty even with a tier in force: the tier needs an active group in some charge, not
    // necessarily in this one.
    return current ? current->GetActiveGroups(missions) : std::vector<SpawnGroup>();
}

} // namespace Velmor
