/*
 * Describes the merge market for loading, as stages that hold places that hold offers, and picks
 * the stage that a player has reached. The pick goes by position in the list and compares nothing
 * else, so the stages have to be listed from the lowest to the highest.
 */
#include "engine/data/board/features/MergeMarketData.h"

#include "core/Type.h"
#include "engine/data/buyables/BoardBuyables.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/state/missions/MissionContainer.h"

namespace Velmor {

void MergeMarketContainer::MergeMarketSubContainer::BuyableWrapper::Describe(Type<BuyableWrapper>& type) {
    type.Field("buyable", &BuyableWrapper::buyable)
        .OptionalField("missionRequirement", &BuyableWrapper::missionRequirement)
        .Field("tickets", &BuyableWrapper::tickets);
}

void MergeMarketContainer::MergeMarketSubContainer::Describe(Type<MergeMarketSubContainer>& type) {
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.MergeMap")
        .Field("mergeMarketBuyables", &MergeMarketSubContainer::mergeMarketBuyables);
}

void MergeMarketContainer::Describe(Type<MergeMarketContainer>& type) {
    // AuthoredAs applies to the field named just before it, so it has to stay directly behind
    // requiredMission.
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.MergeMap")
        .OptionalField("requiredMission", &MergeMarketContainer::requiredMission)
        .AuthoredAs("after")
        .Field("subContainers", &MergeMarketContainer::subContainers);
}

Ptr<const MergeMarketContainer> MergeMarketContainer::GetHighestBuyableContainer(
    const std::vector<Ptr<const MergeMarketContainer>>& containers, const MissionContainer& missions) {
    // An empty list throws here, so there has to be at least one stage. The first is the answer
    // even if its own mission is not completed.
    Ptr<const MergeMarketContainer> highest = containers.at(0);
    // Runs to the end instead of stopping at the first stage that is not completed: with the
    // missions of stages 0 and 2 completed but not that of 1, the answer is stage 2.
    for (const Ptr<const MergeMarketContainer> container : containers) {
        if (missions.IsMissionCompleted(container->requiredMission)) {
            highest = container;
        }
    }
    return highest;
}

void MergeMarketData::Describe(Type<MergeMarketData>& type) {
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.MergeMap")
        .Field("refreshTimeInHours", &MergeMarketData::refreshTimeInHours)
        .Field("startTimeInHoursAfterMidnight", &MergeMarketData::startTimeInHoursAfterMidnight)
        .Field("containers", &MergeMarketData::containers);
}

} // namespace Velmor
