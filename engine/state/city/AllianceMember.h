#pragma once

#include <vector>

#include "core/time/DateTime.h"
#include "engine/state/city/AllianceComponent.h"
#include "engine/state/city/InvestmentBuildingState.h"

namespace Velmor {

enum class AllianceMemberStatus { NONE, ADMIN };
BOOST_DESCRIBE_ENUM(AllianceMemberStatus, NONE, ADMIN)

/// One member's share of the tokens in one building, which goes with the player from alliance to alliance.
class PlayerInvestment final : public AllianceComponent<PlayerInvestment> {
public:
    static void Describe(Type<PlayerInvestment>& type);

    /// One for each building of the city, with what the player brings along for it.
    static std::vector<Ref<PlayerInvestment>> CreateInitiailInvestmentStates(
        int playerId, const std::vector<Ref<InvestmentBuildingState>>& previousInvestmentStates);

    Ref<PlayerInvestment> DeepClone() const override;

    int playerId = 0;
    Ref<InvestmentBuildingState> investmentState;
};

/// A player in an alliance.
class AllianceMember final : public AllianceComponent<AllianceMember> {
public:
    static void Describe(Type<AllianceMember>& type);

    static Ref<AllianceMember> CreateNewMember(
        int playerId, std::string playerName,
        const std::vector<Ref<InvestmentBuildingState>>& previousInvestmentStates);

    Ref<AllianceMember> DeepClone() const override;

    int playerId = 0;
    std::string playerName;
    AllianceMemberStatus accessControll = AllianceMemberStatus::NONE;
    DateTime joinTime;
    std::vector<Ref<PlayerInvestment>> playerInvestments;
};

} // namespace Velmor
