#pragma once

#include "engine/state/city/AllianceBatchOrder.h"
#include "engine/state/city/AllianceInvestment.h"
#include "engine/state/city/AllianceMember.h"

namespace Velmor {

struct CityUpgrade;
class PlayerSave;

/// The players who raise one city together. Everyone belongs to one, if only alone. The server owns it, and each answer
/// that carries it replaces the client's copy.
class Alliance final : public EntityState<int> {
public:
    static void Describe(Type<Alliance>& type);

    /// With every building of the city, and no member yet.
    static Ref<Alliance> CreateNewAlliance();

    /// Links every building to the town hall, which caps its level.
    void MapTownHall();

    bool MultiplayerAlliance() const { return autojoin && maxMembers > 1; }
    /// Holds a state and a batch of big orders for every building of the city, and no member, investment or order that
    /// is missing, nor an order that asks for nothing the game knows. An answer that carries one that is not is
    /// refused.
    bool IsWhole() const;

    // Each gives none for a building that the city lacks.
    Ref<AllianceInvestment> GetAllinceInvestment(InvestmentBuildingType buildingType) const;
    Ref<InvestmentBuildingState> GetInvestmentState(InvestmentBuildingType buildingType) const;
    Ref<AllianceBatchOrder> GetBatchOrder(InvestmentBuildingType buildingType) const;
    /// What the building grants at its current level. Throws if the city lacks it.
    const CityUpgrade& CurrentUpgrade(InvestmentBuildingType buildingType) const;
    /// None for a player who is no member, or has left.
    Ref<AllianceMember> GetMember(int playerId) const;

    /// The tokens that the player brings along join the alliance's.
    Ref<AllianceMember> AddNewMember(int playerId, std::string visiblePlayerName, PlayerSave& playerSave,
                                     const std::vector<Ref<InvestmentBuildingState>>& previousInvestmentStates);
    /// Gives the investments that leave with the member.
    std::vector<Ref<PlayerInvestment>> RemoveMember(AllianceMember& member);

    bool NeedsImmedidateUpdate() const;
    /// Renews the batches that need it, and tells whether there were any.
    bool TryImmediateUpdate();
    /// What a server does once it has stored a renewal.
    void PurgeDeletedOrders();
    /// Renews one batch if it needs it.
    void RenewIfNeeded(AllianceBatchOrder& batchOrder, DateTime now) const;

    Ref<Alliance> DeepClone() const;

    std::string Name;
    int maxMembers = 0;
    int currentMembers = 0;
    /// Those who have left stay, marked `DELETED`.
    std::vector<Ref<AllianceMember>> members;
    bool autojoin = false;
    DateTime createTime;
    DateTime updateTime;
    std::vector<Ref<AllianceInvestment>> investments;
    std::vector<Ref<AllianceBatchOrder>> batchOrders;
};

} // namespace Velmor
