/*
 * Builds the record of a player who joins an alliance, with a token share for each building, and
 * copies such records deeply. CreateNewMember passes the earlier states to
 * CreateInitiailInvestmentStates, which starts each share at zero and then adds what was brought
 * along. The two DeepClone methods work as a pair: the member's clones its list of shares, and the
 * share's clones the state inside.
 */
#include "engine/state/city/AllianceMember.h"

#include "core/Lists.h"
#include "core/Type.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/city/InvestmentLevels.h"

namespace Velmor {

void PlayerInvestment::Describe(Type<PlayerInvestment>& type) {
    type.Base<EntityState<>>()
        .Field("IsDirty", &PlayerInvestment::IsDirty)
        .Field("playerId", &PlayerInvestment::playerId)
        .Field("investmentState", &PlayerInvestment::investmentState);
}

std::vector<Ref<PlayerInvestment>> PlayerInvestment::CreateInitiailInvestmentStates(
    int playerId, const std::vector<Ref<InvestmentBuildingState>>& previousInvestmentStates) {
    // The buildings come from InvestmentLevels and not from the earlier states. A building without
    // an earlier state therefore still gets a share with 0 tokens, and an earlier state of a
    // building that is not listed is dropped.
    return Select(InvestmentLevels::BuildingTypes(), [&](InvestmentBuildingType buildingType) {
        Ref<PlayerInvestment> investment = MakeRef<PlayerInvestment>();
        investment->IsDirty = TrackingStatus::ADDED;
        investment->playerId = playerId;
        investment->investmentState = InvestmentBuildingState::CreateNew(buildingType);

        const auto ofBuilding = [&](const auto& state) { return state->BuildingType() == buildingType; };
        if (const Ref<InvestmentBuildingState> previous = FirstOrDefault(previousInvestmentStates, ofBuilding)) {
            // The tokens go into the new state instead of the old one being shared, so later
            // changes leave the player's earlier state alone. An earlier 500 tokens give 0 + 500 =
            // 500. This call carries over tokens only, which is why the unlocked level is set
            // separately.
            investment->investmentState->AddBuildingTokens(*previous);
            investment->investmentState->SetUnlockedLevel(previous->UnlockedLevel());
        }
        return investment;
    });
}

Ref<PlayerInvestment> PlayerInvestment::DeepClone() const {
    Ref<PlayerInvestment> copy = MakeRef<PlayerInvestment>(*this);
    copy->investmentState = investmentState->DeepClone();
    return copy;
}

void AllianceMember::Describe(Type<AllianceMember>& type) {
    type.Base<EntityState<>>()
        .Field("IsDirty", &AllianceMember::IsDirty)
        .Field("playerId", &AllianceMember::playerId)
        .Field("playerName", &AllianceMember::playerName)
        .Field("accessControll", &AllianceMember::accessControll)
        .Field("joinTime", &AllianceMember::joinTime)
        .Field("playerInvestments", &AllianceMember::playerInvestments);
}

Ref<AllianceMember> AllianceMember::CreateNewMember(
    int playerId, std::string playerName, const std::vector<Ref<InvestmentBuildingState>>& previousInvestmentStates) {
    Ref<AllianceMember> member = MakeRef<AllianceMember>();
    // New rows are marked ADDED, the member here and its shares in the call below. accessControll
    // keeps its default NONE, so an admin has to be appointed afterwards.
    member->IsDirty = TrackingStatus::ADDED;
    member->playerId = playerId;
    member->playerName = std::move(playerName);
    member->joinTime = TimeWrapper::UtcNow();
    member->playerInvestments = PlayerInvestment::CreateInitiailInvestmentStates(playerId, previousInvestmentStates);
    return member;
}

Ref<AllianceMember> AllianceMember::DeepClone() const {
    Ref<AllianceMember> copy = MakeRef<AllianceMember>(*this);
    // The copied vector still points to the original's shares. Cloning each one separates them,
    // down to the tokens.
    copy->playerInvestments = Select(playerInvestments, &PlayerInvestment::DeepClone);
    return copy;
}

} // namespace Velmor
