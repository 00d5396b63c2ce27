#pragma once

#include "core/Enums.h"
#include "engine/data/base/BaseData.h"

namespace Velmor {

class RelicPackData;

enum class AdRedeemType { Undefined, Gold, BuildTime, Energy, Butterfly, RelicPack, SpeedUp };
BOOST_DESCRIBE_ENUM(AdRedeemType, Undefined, Gold, BuildTime, Energy, Butterfly, RelicPack, SpeedUp)

/// What watching a video ad gives, and how often.
class AdReward : public BaseData<AdReward> {
public:
    static void Describe(Type<AdReward>& type);

    AdRedeemType redeemType = AdRedeemType::Undefined;
    /// Silver, energy, minutes or the Id of a relic pack, by `redeemType`.
    int rewardValue = 0;
    float adCooldownHours = 1;
    /// The name that the ads service knows it by.
    std::string placementName;
};

class RelicPackAdReward final : public AdReward {
public:
    static void Describe(Type<RelicPackAdReward>& type);

    Ptr<const RelicPackData> relicPackData;
};

} // namespace Velmor
