#pragma once

#include "engine/data/base/BaseData.h"

namespace Velmor {

class GridItemData;
class MissionContainer;
class MissionDescription;

/// How many items a group hands out. It is stored as its text, "1,3,0.25".
struct SpawnItemAmount {
    static SpawnItemAmount Parse(std::string_view text);
    std::string ToString() const;

    int RandomizeAmountToSpawn() const;

    int minItemsToSpawn = 0;
    int maxItemsToSpawn = 0;
    /// The chance of each item above the minimum. With exactly 0 or 1, every amount is as likely as any other.
    float increaseAmountChance = 0;
};

struct SpawnItemChance {
    static void Describe(Type<SpawnItemChance>& type);

    float chanceTickets = 0;
    Ptr<const GridItemData> gridItemData;
};

/// An amount of items, each drawn by weight from one list.
struct SpawnGroup {
    static void Describe(Type<SpawnGroup>& type);

    bool IsActive(const MissionContainer& missions) const;

    SpawnItemAmount itemAmount;
    std::vector<SpawnItemChance> spawnList;
    Ptr<const MissionDescription> disablingMission = nullptr;
};

/// What one harvest step yields.
struct SpawnCharge {
    static void Describe(Type<SpawnCharge>& type);

    std::vector<SpawnGroup> GetActiveGroups(const MissionContainer& missions) const;

    std::vector<SpawnGroup> spawnGroups;
};

/// What a producer yields from one point in the story on.
struct DynamicSpawnTier {
    static void Describe(Type<DynamicSpawnTier>& type);

    Ptr<const MissionDescription> requiredMission;
    std::vector<SpawnCharge> spawnCharges;
};

/// The table that a chest, a farm, a scrapyard, a mansion or a butterfly draws its items from.
class DynamicSpawnList final : public BaseData<DynamicSpawnList> {
public:
    static void Describe(Type<DynamicSpawnList>& type);

    /// Of the first tier, whichever is in force.
    int MaxSpawnCharges() const;
    /// The last open tier that has an active group, or none.
    Ptr<const DynamicSpawnTier> GetCurrentSpawnTier(const MissionContainer& missions) const;
    /// `charge` counts from 1, and stays at the tier's last. None if no tier is in force.
    Ptr<const SpawnCharge> GetCurrentSpawnCharge(const MissionContainer& missions, int charge) const;
    std::vector<SpawnGroup> GetActiveSpawnGroups(const MissionContainer& missions, int charge) const;

    std::vector<DynamicSpawnTier> dynamicSpawnTiers;
};

} // namespace Velmor
