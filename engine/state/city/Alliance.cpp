/*
 * Holds a city's shared state together: members with their own investments, the alliance's
 * investments, and a batch of big orders for each building, all matched by building type. Joining
 * and leaving feed a member's investment states into the alliance's or take them out. A renewal
 * asks each batch whether it is due, renews those that are, then brings the members' unlocked
 * levels up to date. Members who leave are only marked DELETED, so lookups must skip them.
 * MapTownHall has to run whenever the investments are created or cloned, because the buildings
 * refer to one town hall state.
 */
#include "engine/state/city/Alliance.h"

#include "core/Lists.h"
#include "core/Type.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/city/InvestmentLevels.h"
#include "engine/save/PlayerSave.h"

namespace Velmor {
namespace {

// A departed member needs no test here, since RemoveMember has marked their investments DELETED.
// Only investments whose level changes are marked MODIFIED.
void CatchUpUnlockedLevels(const AllianceMember& member) {
    for (const Ref<PlayerInvestment>& investment : member.playerInvestments) {
        InvestmentBuildingState& state = *investment->investmentState;
        if (!investment->IsDeleted() && state.UnlockedLevel() != state.TokenLevel()) {
            state.SetUnlockedLevel(state.TokenLevel());
            investment->IsDirty = TrackingStatus::MODIFIED;
        }
    }
}

} // namespace

void Alliance::Describe(Type<Alliance>& type) {
    type.Base<EntityState<int>>()
        .Field("Name", &Alliance::Name)
        .Field("maxMembers", &Alliance::maxMembers)
        .Field("currentMembers", &Alliance::currentMembers)
        .Field("members", &Alliance::members)
        .Field("autojoin", &Alliance::autojoin)
        .Field("createTime", &Alliance::createTime)
        .Field("updateTime", &Alliance::updateTime)
        .Field("investments", &Alliance::investments)
        .Field("batchOrders", &Alliance::batchOrders);
}

Ref<Alliance> Alliance::CreateNewAlliance() {
    Ref<Alliance> alliance = MakeRef<Alliance>();
    alliance->Id = -1;
    alliance->investments = AllianceInvestment::CreateInitiailInvestmentStates();
    alliance->batchOrders = AllianceBatchOrder::CreateInitiailBatchOrders();
    // The investments must be in place before this call, which walks that list.
    alliance->MapTownHall();
    return alliance;
}

bool Alliance::IsWhole() const {
    const auto hasState = [](const auto& investment) { return investment && investment->investmentState; };
    const auto isWholeMember = [&](const Ref<AllianceMember>& member) {
        return member && std::ranges::all_of(member->playerInvestments, hasState);
    };
    const auto isWholeBatch = [](const Ref<AllianceBatchOrder>& batch) {
        return batch && std::ranges::all_of(batch->bigOrders, [](const Ref<AllianceBigOrder>& order) {
                   return order && order->cost.resource;
               });
    };
    // The order matters: GetInvestmentState and GetBatchOrder dereference the entries they pass,
    // so missing entries have to be ruled out before the building types are looked up.
    return std::ranges::all_of(investments, hasState) && std::ranges::all_of(members, isWholeMember) &&
           std::ranges::all_of(batchOrders, isWholeBatch) &&
           std::ranges::all_of(InvestmentLevels::BuildingTypes(), [&](InvestmentBuildingType type) {
               return GetInvestmentState(type) != nullptr && GetBatchOrder(type) != nullptr;
           });
}

// The town hall's own state is linked to itself as well. Without a town hall every link becomes
// null.
void Alliance::MapTownHall() {
    const Ref<InvestmentBuildingState> townHall = GetInvestmentState(InvestmentBuildingType::TownHall);
    for (const Ref<AllianceInvestment>& investment : investments) {
        investment->investmentState->TownHallState = townHall;
    }
}

Ref<AllianceInvestment> Alliance::GetAllinceInvestment(InvestmentBuildingType buildingType) const {
    return FirstOrDefault(investments, [&](const Ref<AllianceInvestment>& investment) {
        return investment->investmentState->BuildingType() == buildingType;
    });
}

Ref<InvestmentBuildingState> Alliance::GetInvestmentState(InvestmentBuildingType buildingType) const {
    const Ref<AllianceInvestment> investment = GetAllinceInvestment(buildingType);
    return investment ? investment->investmentState : nullptr;
}

Ref<AllianceBatchOrder> Alliance::GetBatchOrder(InvestmentBuildingType buildingType) const {
    return FirstOrDefault(batchOrders,
                          [&](const Ref<AllianceBatchOrder>& batch) { return batch->buildingType == buildingType; });
}

const CityUpgrade& Alliance::CurrentUpgrade(InvestmentBuildingType buildingType) const {
    return GetInvestmentState(buildingType)->CurrentLevelData()->Reward;
}

// Someone who left and came back can have two entries here; skipping the marked one finds the live
// membership.
Ref<AllianceMember> Alliance::GetMember(int playerId) const {
    return FirstOrDefault(members, [&](const Ref<AllianceMember>& member) {
        return member->playerId == playerId && !member->IsDeleted();
    });
}

Ref<AllianceMember> Alliance::AddNewMember(int playerId, std::string visiblePlayerName, PlayerSave& playerSave,
                                           const std::vector<Ref<InvestmentBuildingState>>& previousInvestmentStates) {
    Ref<AllianceMember> member =
        AllianceMember::CreateNewMember(playerId, std::move(visiblePlayerName), previousInvestmentStates);
    // The save takes the Id as it stands, which is still -1 on an alliance fresh from
    // CreateNewAlliance.
    playerSave.playerData->allianceId = Id;
    playerSave.playerData->isDirty = true;
    members.push_back(member);
    ++currentMembers;
    for (const Ref<PlayerInvestment>& investment : member->playerInvestments) {
        const InvestmentBuildingState& state = *investment->investmentState;
        // The alliance must already have each building that a member brings.
        GetAllinceInvestment(state.BuildingType())->AddNewMembersInvestmentState(state);
    }
    return member;
}

// Call it once for a member, as each call lowers the count and takes the investments out of the
// alliance's again.
std::vector<Ref<PlayerInvestment>> Alliance::RemoveMember(AllianceMember& member) {
    member.IsDirty = TrackingStatus::DELETED;
    --currentMembers;
    for (const Ref<PlayerInvestment>& investment : member.playerInvestments) {
        const InvestmentBuildingState& state = *investment->investmentState;
        GetAllinceInvestment(state.BuildingType())->RemoveInvestmentState(state);
        investment->IsDirty = TrackingStatus::DELETED;
    }
    return member.playerInvestments;
}

bool Alliance::NeedsImmedidateUpdate() const {
    return Any(batchOrders, [&](const Ref<AllianceBatchOrder>& batch) {
        return batch->NeedsImmediateUpdate(*GetInvestmentState(batch->buildingType));
    });
}

void Alliance::PurgeDeletedOrders() {
    for (const Ref<AllianceBatchOrder>& batchOrder : batchOrders) {
        batchOrder->bigOrders = batchOrder->LiveOrders();
    }
}

bool Alliance::TryImmediateUpdate() {
    if (!NeedsImmedidateUpdate()) {
        return false;
    }
    // One reading of the clock gives all batches renewed in this pass the same time.
    const DateTime now = TimeWrapper::UtcNow();
    for (const Ref<AllianceBatchOrder>& batch : batchOrders) {
        RenewIfNeeded(*batch, now);
    }
    // This covers the buildings of all members, even if only a single batch was renewed.
    for (const Ref<AllianceMember>& member : members) {
        CatchUpUnlockedLevels(*member);
    }
    return true;
}

void Alliance::RenewIfNeeded(AllianceBatchOrder& batchOrder, DateTime now) const {
    InvestmentBuildingState& state = *GetInvestmentState(batchOrder.buildingType);
    if (batchOrder.NeedsImmediateUpdate(state)) {
        batchOrder.ImmediateUpdate(now, state);
    }
}

// Copying the alliance copies only references, so each list is rebuilt from clones. Without the
// new MapTownHall call the cloned buildings would not be linked to the clone's own town hall.
Ref<Alliance> Alliance::DeepClone() const {
    Ref<Alliance> copy = MakeRef<Alliance>(*this);
    copy->members = Select(members, &AllianceMember::DeepClone);
    copy->investments = Select(investments, &AllianceInvestment::DeepClone);
    copy->batchOrders = Select(batchOrders, &AllianceBatchOrder::DeepClone);
    copy->MapTownHall();
    return copy;
}

} // namespace Velmor
