/*
 * Completes an alliance's big orders: the goods are spent, and the tokens go both to the
 * delivering member's share and to the alliance's building. On the server CompleteBigOrder pays
 * and marks the order, then CompleteBigOrder_Inner credits the tokens, reports missions and renews
 * batches. The client's variant only pays and reports, reading the level from an alliance that is
 * already up to date. Both claim mission rewards last, once all completed ids are gathered.
 */
#include "engine/logic/city/CityLogic.h"

#include "engine/base/TimeWrapper.h"
#include "engine/data/city/InvestmentLevels.h"
#include "engine/data/liveops/DailyBuffData.h"
#include "engine/logic/missions/MissionReport.h"
#include "engine/save/SaveSections.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/liveops/DailyLiveOpsState.h"
#include "engine/state/resources/Inventory.h"

namespace Velmor::CityLogic {
namespace {

int TokensFor(const AllianceBigOrder& bigOrder, const DailyLiveOpsSaveData& dailyLiveOps) {
    // An order worth 10 tokens under buffs that add 3 gives 13.
    return SaturatingAdd(bigOrder.buildingTokensReward, GetCurrentDailyLiveOpsExtraTokens(dailyLiveOps));
}

MissionIds ReportTokens(MissionContainer& missions, const InvestmentBuildingState& building, int tokens) {
    const int target = static_cast<int>(building.BuildingType());
    // The tokens are added to the mission's count, while the level is set as an absolute value, so
    // reporting the same level twice does not inflate it.
    return MissionReport(missions)
        .Add(tokens, MissionType::EarnInvestTokens, target)
        .Set(building.CurrentLevel(), MissionType::CityReachInvestmentLevel, target)
        .Completed();
}

void CreditMember(AllianceMember& member, InvestmentBuildingType buildingType, int tokens) {
    // The result of First is dereferenced, so the member must already have an investment entry for
    // this building type.
    PlayerInvestment& share = *First(member.playerInvestments, [&](const Ref<PlayerInvestment>& investment) {
        return investment->investmentState->BuildingType() == buildingType;
    });
    share.IsDirty = TrackingStatus::MODIFIED;
    share.investmentState->AddBuildingTokens(tokens);
    // The unlocked level is taken from TokenLevel after the tokens are in, so a level reached by
    // this very order is unlocked at once.
    share.investmentState->SetUnlockedLevel(share.investmentState->TokenLevel());
}

} // namespace

bool CanAffordCompleteBigOrder(const AllianceBigOrder& bigOrder, const Inventory& inventory) {
    return bigOrder.CanAfford(inventory);
}

int GetCurrentDailyLiveOpsExtraTokens(const DailyLiveOpsSaveData& dailyLiveOps) {
    // The buffs add up: two active ones with 2 and 3 give 5, and with no active buff the sum is 0.
    return Sum(dailyLiveOps.dailyLiveOpsState->ActiveBuffs(), [](const Ref<DailyBuffState>& buff) {
        return buff->DailyBuffData()->buffTypeData.ExtraInvestmentTokens;
    });
}

void CompleteBigOrder(Alliance& alliance, AllianceBatchOrder& batchOrder, AllianceBigOrder& bigOrder,
                      Inventory& inventory, MissionContainer& missions, const DailyLiveOpsSaveData& dailyLiveOps,
                      const ClaimMissionRewardParameters& parameters, int playerId) {
    MissionReport report(missions);
    report.Spend(inventory, bigOrder.cost);
    // The order is marked before the inner step, so the mark is in place when that step looks at
    // whether the batch needs renewing.
    bigOrder.MarkComplete(playerId);
    report.Include(CompleteBigOrder_Inner(alliance, batchOrder, bigOrder, missions, dailyLiveOps, playerId));
    report.Claim(parameters);
}

MissionIds CompleteBigOrder_Inner(Alliance& alliance, AllianceBatchOrder& batchOrder, const AllianceBigOrder& bigOrder,
                                  MissionContainer& missions, const DailyLiveOpsSaveData& dailyLiveOps, int playerId) {
    const InvestmentBuildingType buildingType = batchOrder.buildingType;
    AllianceInvestment& investment = *alliance.GetAllinceInvestment(buildingType);
    const int tokens = TokensFor(bigOrder, dailyLiveOps);
    CreditMember(*alliance.GetMember(playerId), buildingType, tokens);
    investment.AddBuildingTokens(tokens);
    // The report follows the credit, because it reads the building's current level from the state
    // that has just received the tokens.
    MissionIds completed = ReportTokens(missions, *investment.investmentState, tokens);

    if (buildingType == InvestmentBuildingType::TownHall) {
        // The capacity is read after the credit, so a town hall upgrade gained by this order
        // already counts.
        alliance.maxMembers = alliance.CurrentUpgrade(buildingType).CityCapacity;
    }

    // A new level of the town hall may free the other buildings, so their batches are looked at too.
    const DateTime now = TimeWrapper::UtcNow();
    alliance.RenewIfNeeded(batchOrder, now);
    for (const Ref<AllianceBatchOrder>& batch : alliance.batchOrders) {
        alliance.RenewIfNeeded(*batch, now);
    }
    return completed;
}

void CompleteBigOrderClient(const Alliance& alliance, const AllianceBigOrder& bigOrder, Inventory& inventory,
                            MissionContainer& missions, const DailyLiveOpsSaveData& dailyLiveOps,
                            const ClaimMissionRewardParameters& parameters, InvestmentBuildingType buildingType) {
    const InvestmentBuildingState& building = *alliance.GetInvestmentState(buildingType);
    MissionReport report(missions);
    report.Spend(inventory, bigOrder.cost);
    report.Include(ReportTokens(missions, building, TokensFor(bigOrder, dailyLiveOps)));
    report.Claim(parameters);
}

} // namespace Velmor::CityLogic
