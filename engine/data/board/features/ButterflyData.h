#pragma once

#include "engine/data/base/BaseData.h"

namespace Velmor {

class DynamicSpawnList;
class MissionContainer;
class MissionDescription;

struct ButterflySpawnList {
    static void Describe(Type<ButterflySpawnList>& type);

    bool operator==(const ButterflySpawnList&) const = default;

    /// The list is open once this is completed, and always if there is none.
    Ptr<const MissionDescription> cloudAreaMission;
    Ptr<const DynamicSpawnList> spawnList;
};

/// What the butterflies over the board carry, and how long they stay.
class ButterflyData final : public SingletonBaseData<ButterflyData> {
public:
    static void Describe(Type<ButterflyData>& type);

    std::vector<ButterflySpawnList> GetCurrentSpawnLists(const MissionContainer& missions) const;
    std::vector<ButterflySpawnList> GetCurrentAdSpawnLists(const MissionContainer& missions) const;

    std::vector<ButterflySpawnList> butterflySpawnLists;
    std::vector<ButterflySpawnList> adButterflySpawnLists;
    float butterflyExpirationMinutes = 0;
    float adButterflyCooldownHours = 0;
    /// How many different lists an ad butterfly draws from.
    int adButterflyRewardAmount = 0;
};

} // namespace Velmor
