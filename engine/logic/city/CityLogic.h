#pragma once

#include "engine/data/city/InvestmentBuildingType.h"
#include "engine/logic/missions/MissionLogic.h"

namespace Velmor {

class Alliance;
class AllianceBatchOrder;
class AllianceBigOrder;
class DailyLiveOpsSaveData;

} // namespace Velmor

/// Delivering the city's big orders, which turns goods into building tokens.
namespace Velmor::CityLogic {

bool CanAffordCompleteBigOrder(const AllianceBigOrder& bigOrder, const Inventory& inventory);
/// What the active daily buffs add to every order's tokens.
int GetCurrentDailyLiveOpsExtraTokens(const DailyLiveOpsSaveData& dailyLiveOps);

/// The server's variant. The caller has tested that the player can afford the order.
void CompleteBigOrder(Alliance& alliance, AllianceBatchOrder& batchOrder, AllianceBigOrder& bigOrder,
                      Inventory& inventory, MissionContainer& missions, const DailyLiveOpsSaveData& dailyLiveOps,
                      const ClaimMissionRewardParameters& parameters, int playerId);
/// Credits the tokens and renews the batches that then need it. Gives the missions that this completed.
MissionIds CompleteBigOrder_Inner(Alliance& alliance, AllianceBatchOrder& batchOrder, const AllianceBigOrder& bigOrder,
                                  MissionContainer& missions, const DailyLiveOpsSaveData& dailyLiveOps, int playerId);
/// Pays and reports. The alliance is the one in the server's answer, which has the tokens already.
void CompleteBigOrderClient(const Alliance& alliance, const AllianceBigOrder& bigOrder, Inventory& inventory,
                            MissionContainer& missions, const DailyLiveOpsSaveData& dailyLiveOps,
                            const ClaimMissionRewardParameters& parameters, InvestmentBuildingType buildingType);

} // namespace Velmor::CityLogic
