#pragma once

#include <vector>

#include "engine/state/city/AllianceComponent.h"
#include "engine/state/city/InvestmentBuildingState.h"

namespace Velmor {

/// The tokens of all members in one building. Its level is the building's level for each of them.
class AllianceInvestment final : public AllianceComponent<AllianceInvestment> {
public:
    static void Describe(Type<AllianceInvestment>& type);

    /// An empty one for each building of the city.
    static std::vector<Ref<AllianceInvestment>> CreateInitiailInvestmentStates();

    bool TownHallCapReached() const { return investmentState->TownHallCapReached(); }
    bool MaxLevelReached() const { return investmentState->MaxLevelReached(); }

    void AddBuildingTokens(int buildingTokens);
    void RemoveBuildingTokens(int buildingTokens);
    void AddNewMembersInvestmentState(const InvestmentBuildingState& state);
    void RemoveInvestmentState(const InvestmentBuildingState& state);

    Ref<AllianceInvestment> DeepClone() const override;

    Ref<InvestmentBuildingState> investmentState;
};

} // namespace Velmor
