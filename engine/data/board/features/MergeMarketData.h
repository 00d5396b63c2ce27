#pragma once

#include "engine/data/base/BaseData.h"

namespace Velmor {

class MergeMarketBuyable;
class MissionContainer;
class MissionDescription;

/// One stage of the merge market.
class MergeMarketContainer final : public BaseData<MergeMarketContainer> {
public:
    /// One place in the market, filled by a draw among its offers.
    class MergeMarketSubContainer final : public BaseData<MergeMarketSubContainer> {
    public:
        struct BuyableWrapper {
            static void Describe(Type<BuyableWrapper>& type);

            Ptr<const MergeMarketBuyable> buyable;
            Ptr<const MissionDescription> missionRequirement;
            int tickets = 0;
        };

        static void Describe(Type<MergeMarketSubContainer>& type);

        std::vector<BuyableWrapper> mergeMarketBuyables;
    };

    static void Describe(Type<MergeMarketContainer>& type);

    /// The last stage whose mission is completed, or else the first.
    static Ptr<const MergeMarketContainer> GetHighestBuyableContainer(
        const std::vector<Ptr<const MergeMarketContainer>>& containers, const MissionContainer& missions);

    Ptr<const MissionDescription> requiredMission;
    std::vector<Ptr<const MergeMarketSubContainer>> subContainers;
};

/// The merge market's stages, and the schedule on which its offers are renewed.
class MergeMarketData final : public SingletonBaseData<MergeMarketData> {
public:
    static void Describe(Type<MergeMarketData>& type);

    float refreshTimeInHours = 0;
    float startTimeInHoursAfterMidnight = 0;
    std::vector<Ptr<const MergeMarketContainer>> containers;
};

} // namespace Velmor
