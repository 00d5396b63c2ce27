/*
 * Keeps the alliance's token total for a building. Each change marks the row MODIFIED and leaves
 * the sum to the InvestmentBuildingState it holds, which refuses the state of another building. A
 * state that was just created or cloned has no link to the town hall, so TownHallState must be set
 * before the cap or the maximum level is asked for.
 */
#include "engine/state/city/AllianceInvestment.h"

#include "core/Lists.h"
#include "core/Type.h"
#include "engine/data/city/InvestmentLevels.h"

namespace Velmor {

void AllianceInvestment::Describe(Type<AllianceInvestment>& type) {
    type.Base<EntityState<>>()
        .Field("IsDirty", &AllianceInvestment::IsDirty)
        .Field("investmentState", &AllianceInvestment::investmentState);
}

std::vector<Ref<AllianceInvestment>> AllianceInvestment::CreateInitiailInvestmentStates() {
    return Select(InvestmentLevels::BuildingTypes(), [](InvestmentBuildingType buildingType) {
        Ref<AllianceInvestment> investment = MakeRef<AllianceInvestment>();
        investment->IsDirty = TrackingStatus::ADDED;
        investment->investmentState = InvestmentBuildingState::CreateNew(buildingType);
        return investment;
    });
}

void AllianceInvestment::AddBuildingTokens(int buildingTokens) {
    IsDirty = TrackingStatus::MODIFIED;
    investmentState->AddBuildingTokens(buildingTokens);
}

void AllianceInvestment::RemoveBuildingTokens(int buildingTokens) {
    IsDirty = TrackingStatus::MODIFIED;
    investmentState->RemoveBuildingTokens(buildingTokens);
}

// Only the token total of `state` is added. Its unlocked level is not taken over.
void AllianceInvestment::AddNewMembersInvestmentState(const InvestmentBuildingState& state) {
    IsDirty = TrackingStatus::MODIFIED;
    investmentState->AddBuildingTokens(state);
}

void AllianceInvestment::RemoveInvestmentState(const InvestmentBuildingState& state) {
    IsDirty = TrackingStatus::MODIFIED;
    investmentState->RemoveInvestmentPoints(state);
}

Ref<AllianceInvestment> AllianceInvestment::DeepClone() const {
    Ref<AllianceInvestment> copy = MakeRef<AllianceInvestment>(*this);
    // The copy made above still shares the state with the original, so without this step tokens
    // added to one would show up in the other.
    copy->investmentState = investmentState->DeepClone();
    return copy;
}

} // namespace Velmor
