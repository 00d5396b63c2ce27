#pragma once

#include "engine/data/base/BaseData.h"
#include "engine/state/resources/ResourceAmount.h"

namespace Velmor {

class ChallengePassBuyable;
class ChallengePassChallenge;
class GridItemData;

enum class CustomChallengePassRewardType { NONE, INFINITE_ENERGY };
BOOST_DESCRIBE_ENUM(CustomChallengePassRewardType, NONE, INFINITE_ENERGY)

struct CustomChallengePassReward {
    static void Describe(Type<CustomChallengePassReward>& type);

    CustomChallengePassRewardType customRewardType = CustomChallengePassRewardType::NONE;
    /// For infinite energy, its minutes from the claim.
    float value = 0;
};

/// One side of a reward row. Screens and rules tell rewards apart by address.
struct ChallengePassReward {
    static void Describe(Type<ChallengePassReward>& type);

    std::vector<ResourceAmount> resourceRewards;
    std::vector<Ptr<const GridItemData>> gridItemRewards;
    std::vector<CustomChallengePassReward> customChallengePassRewards;
};

struct ChallengePassRewardRow {
    static void Describe(Type<ChallengePassRewardRow>& type);

    /// Counted from the row before.
    int pointsRequired = 0;
    /// Comes with the free reward.
    float energyGained = 0;
    Ref<const ChallengePassReward> freeRewards = MakeRef<ChallengePassReward>();
    Ref<const ChallengePassReward> premiumReward = MakeRef<ChallengePassReward>();
};

/// The rows that a pass climbs through.
class ChallengePassRewardTable final : public BaseData<ChallengePassRewardTable> {
public:
    static void Describe(Type<ChallengePassRewardTable>& type);

    std::vector<ChallengePassRewardRow> rewardRows;
};

/// What a pass offers, and for what it gives points.
class ChallengePassData final : public BaseData<ChallengePassData> {
public:
    static void Describe(Type<ChallengePassData>& type);

    Ptr<const ChallengePassBuyable> premiumBuyable;
    Ptr<const ChallengePassRewardTable> rewardTable;
    std::vector<Ptr<const ChallengePassChallenge>> challengeComponents;
};

} // namespace Velmor
