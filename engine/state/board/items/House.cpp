/*
 * Registers the fields of house pieces and houses, and ties a house's build state to its use. Both
 * speed-ups are passed on to MergeGridLogic.
 */
#include "engine/state/board/items/House.h"

#include "core/Type.h"
#include "engine/logic/board/BuildLogic.h"

namespace Velmor {

void HouseComponent::Describe(Type<HouseComponent>& type) {
    type.Base<GridItem>()
        .Namespace(StateNamespace)
        .AfterRead(&HouseComponent::CheckDesignIs<Velmor::HouseComponentData>);
}

void House::Describe(Type<House>& type) {
    // IBuildable has no Describe of its own, so its three fields are listed here, as they are in
    // Mansion.
    type.Base<GridItem>()
        .Namespace(StateNamespace)
        .Field("hasStartedBuild", &House::hasStartedBuild)
        .Field("hasSentBuildComplete", &House::hasSentBuildComplete)
        .Field("buildCompletionTime", &House::buildCompletionTime)
        .AfterRead(&House::CheckDesignIs<Velmor::HouseData>);
}

bool House::CanUse(const WorkManager& workManager) const {
    // Starting needs an idle worker; finishing needs none, only a running build within its free
    // time.
    return CanStartBuild(workManager) || CanCompleteBuild();
}

void House::SpeedUp(Ptr<const GemSpeedUpBuyable>, WorkManager& workManager) {
    MergeGridLogic::SpeedupBuildGridItem(*this, workManager);
}

void House::SpeedUp(Ptr<const AdReward> adReward, WorkManager& workManager) {
    MergeGridLogic::AdSpeedupBuildGridItem(*this, adReward, workManager);
}

} // namespace Velmor
