#pragma once

#include "engine/data/buyables/BoardBuyables.h"
#include "engine/logic/areas/LockedTileLogic.h"
#include "engine/logic/buyables/BuyableLogic.h"

// The purchases on the merge board. Each `Redeem` is the grant of its `Purchase`, and is not called on its own.
namespace Velmor {

class DiscoveryBook;
class GridItemBubble;
class IGemSpeedUp;
class LockedAreaRecord;
class MergeMarketState;
class PlayerSave;
class WorkManager;

namespace GemSpeedUpBuyableLogic {

bool Purchase(IGemSpeedUp& speedupItem, Ptr<const GemSpeedUpBuyable> buyable, Inventory& inventory,
              BuyableContainer& container, WorkManager& workManager, MissionContainer& missions,
              const ClaimMissionRewardParameters& claimParameters, Ptr<IAnalyticsHandler> analytics = nullptr);
/// The price now.
ResourceAmount GetDynamicCost(const IGemSpeedUp& speedupItem, Ptr<const GemSpeedUpBuyable> buyable);
/// Each quarter of an hour makes the minute cheaper, so the price dips now and then as the time grows.
int CalculateDynamicCost(DateTime completeTime);
void Redeem(IGemSpeedUp& speedupItem, Ptr<const GemSpeedUpBuyable> buyable, WorkManager& workManager);

} // namespace GemSpeedUpBuyableLogic

namespace LockedAreaBuyableLogic {

/// Is told what the unlocking changed. It may be empty.
using RedeemCallback = std::function<void(const LockedTileLogic::UnlockedResponseWrapper&)>;

bool Purchase(Ref<LockedAreaRecord> record, std::vector<Ref<LockedAreaRecord>>& lockedAreas, Inventory& inventory,
              DiscoveryBook& discoveryBook, GridTileItems& gridTileItems, BuyableContainer& container,
              MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters,
              const RedeemCallback& redeemCallback = {}, Ptr<IAnalyticsHandler> analytics = nullptr);
void Redeem(Ref<LockedAreaRecord> record, std::vector<Ref<LockedAreaRecord>>& lockedAreas, GridTileItems& gridTileItems,
            MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters,
            DiscoveryBook& discoveryBook, const RedeemCallback& redeemCallback);

} // namespace LockedAreaBuyableLogic

namespace MergeEnergyBuyableLogic {

bool Purchase(Ptr<const MergeEnergyBuyable> buyable, WorkManager& workManager, Inventory& inventory,
              BuyableContainer& container, MissionContainer& missions,
              const ClaimMissionRewardParameters& claimParameters, Ptr<IAnalyticsHandler> analytics = nullptr);
bool CanBuyMergeEnergy(Ptr<const MergeEnergyBuyable> buyable, const Inventory& inventory,
                       const BuyableContainer& container);
void Redeem(Ptr<const MergeEnergyBuyable> buyable, WorkManager& workManager);

} // namespace MergeEnergyBuyableLogic

namespace MergeMarketBuyableLogic {

/// The items go into `bubble`, or into a new one if that is none.
bool Purchase(Ref<MergeMarketRecord> record, Inventory& inventory, std::vector<Ref<GridItemBubble>>& bubbles,
              Ref<GridItemBubble> bubble, DateTime expireTime, BuyableContainer& container, MissionContainer& missions,
              const ClaimMissionRewardParameters& claimParameters, Ptr<IAnalyticsHandler> analytics = nullptr);
bool CanBuyMergeMarketBuyable(const MergeMarketRecord& record, const Inventory& inventory,
                              const BuyableContainer& container, DateTime expireTime);
void Redeem(Ptr<const MergeMarketBuyable> buyable, MergeMarketRecord& record, std::vector<Ref<GridItemBubble>>& bubbles,
            Ref<GridItemBubble> bubble, MissionContainer& missions,
            const ClaimMissionRewardParameters& claimParameters);
/// Despite its name, true while the offer can still be bought.
bool IsLimitMet(const MergeMarketRecord& record);

namespace RefreshBuyableLogic {

/// Buys the info's buyable, and draws new offers into the save.
bool PurchaseRefreshMarketOnServer(PlayerSave& playerSave, const MergeMarketRefreshBuyableInfo& info,
                                   Inventory& inventory, BuyableContainer& container, MissionContainer& missions,
                                   const ClaimMissionRewardParameters& claimParameters,
                                   Ptr<IAnalyticsHandler> analytics = nullptr);
void RedeemRefreshOnServer(PlayerSave& playerSave);
/// Buys the same, and installs the offers of the server's answer.
bool PurchaseRefreshMarketOnClient(MergeMarketState& state, const MergeMarketRefreshBuyableInfo& answer,
                                   Inventory& inventory, BuyableContainer& container, MissionContainer& missions,
                                   const ClaimMissionRewardParameters& claimParameters,
                                   Ptr<IAnalyticsHandler> analytics = nullptr);
void RedeemRefreshOnClient(MergeMarketState& state, const MergeMarketRefreshBuyableInfo& answer);

} // namespace RefreshBuyableLogic

} // namespace MergeMarketBuyableLogic

} // namespace Velmor
