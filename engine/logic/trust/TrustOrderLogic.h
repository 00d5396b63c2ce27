#pragma once

#include <vector>

#include "engine/data/customers/OrderData.h"
#include "engine/data/trust/TrustOrderData.h"
#include "engine/state/customers/CustomerManager.h"
#include "engine/state/trust/UnlockedTrustCharacter.h"

namespace Velmor {

class CloudAreaRecord;
class Inventory;
class MissionContainer;
class PlayerData;
class RecipeBuffManager;
class RecipeInventory;
struct ClaimMissionRewardParameters;
struct LevelUpRewardParameters;

/// Why no trust character may come now.
enum class ActivateTrustOrderValidationState {
    Undefined,
    Valid,
    OrdersNotUnlocked,
    NoAvailableOrders,
    MaxDailyOrdersExceeded,
    TrustOrderCooldown,
    TimeWindow,
    TrustOrderActive,
};
BOOST_DESCRIBE_ENUM(ActivateTrustOrderValidationState, Undefined, Valid, OrdersNotUnlocked, NoAvailableOrders,
                    MaxDailyOrdersExceeded, TrustOrderCooldown, TimeWindow, TrustOrderActive)

// The visits of trust characters: a few a day, one at a time, each with three sub-orders that earn trust.
// `timedriftBuffer` is the seconds by which the daily reset comes earlier and a time window is narrower at both ends;
// `hoursOffset` is added to the time before its window is looked up.
namespace CustomerLogic {

struct CurrentTimeWindow {
    /// -1 outside every window.
    int index = -1;
    TrustOrderTimeWindow window;
};

struct ActivatedTrustOrder {
    Ref<ActiveTrustOrder> order;
    /// `TimeWrapper::MinValue` unless this visit began a new day.
    DateTime resetTime = TimeWrapper::MinValue;
    int timeWindowIndex = -1;
};

bool ShouldResetTrustOrderState(const CustomerManager& customerManager, DateTime now, float timedriftBuffer);
void ResetTrustOrderState(CustomerManager& customerManager, DateTime resetTime);
/// Of windows that overlap, the later one.
CurrentTimeWindow GetCurrentTimeWindow(DateTime time, int hoursOffset, float timedriftBuffer);

/// The order's character is at the order's level, can still gain trust there, and has not come today.
bool TrustOrderAvailable(Ptr<const TrustOrderData> order, const UnlockedTrustCharacters& characters,
                         const CustomerManager& customerManager, DateTime now, float timedriftBuffer);
int AvailableOrderCount(const UnlockedTrustCharacters& characters, const CustomerManager& customerManager, DateTime now,
                        float timedriftBuffer);
std::vector<Ptr<const TrustOrderData>> GetAvailableTrustOrders(const UnlockedTrustCharacters& characters,
                                                               const CustomerManager& customerManager, DateTime now,
                                                               float timedriftBuffer);

/// An order of the character that the next cloud waits for, or none.
Ptr<const TrustOrderData> SelectCloudLimitingTrustOrder(const std::vector<int>& previousTrustCharactersToday,
                                                        const UnlockedTrustCharacters& characters,
                                                        const std::vector<Ref<CloudAreaRecord>>& cloudRecords,
                                                        const std::vector<Ptr<const TrustOrderData>>& availableOrders);
/// Favours the lower trust levels.
Ptr<const TrustOrderData> SelectRandomTrustOrder(const std::vector<Ptr<const TrustOrderData>>& availableOrders);
Ptr<const TrustOrderData> SelectTrustOrder(const CustomerManager& customerManager,
                                           const UnlockedTrustCharacters& characters,
                                           const std::vector<Ref<CloudAreaRecord>>& cloudRecords, DateTime now,
                                           float timedriftBuffer);

bool CanActivateTrustOrder(const CustomerManager& customerManager, const UnlockedTrustCharacters& characters,
                           const MissionContainer& missions, int hoursOffset, DateTime now, float timedriftBuffer);
ActivateTrustOrderValidationState GetTrustOrderActivateState(const CustomerManager& customerManager,
                                                             const UnlockedTrustCharacters& characters,
                                                             const MissionContainer& missions, int hoursOffset,
                                                             DateTime now, float timedriftBuffer);

/// The caller has asked CanActivateTrustOrder.
ActivatedTrustOrder ActivateTrustOrderServer(CustomerManager& customerManager,
                                             const UnlockedTrustCharacters& characters,
                                             const std::vector<Ref<CloudAreaRecord>>& cloudRecords,
                                             const RecipeInventory& recipeInventory,
                                             RecipeBuffManager& recipeBuffManager, const MissionContainer& missions,
                                             int hoursOffset, DateTime now, float timedriftBuffer);
Ref<ActiveTrustOrder> ActivateTrustOrderClient(Ref<ActiveTrustOrder> order, CustomerManager& customerManager,
                                               const UnlockedTrustCharacters& characters, int hoursOffset,
                                               DateTime resetTime, int timeWindowIndex);
Ref<ActiveTrustOrder> InternalActivateTrustOrder(Ref<ActiveTrustOrder> order, CustomerManager& customerManager,
                                                 const UnlockedTrustCharacters& characters, int hoursOffset,
                                                 int timeWindowIndex);

/// Until the tutorial is completed, the order has no deadline.
Ref<ActiveTrustOrder> CreateActiveTrustOrderServer(Ptr<const TrustOrderData> data,
                                                   const RecipeInventory& recipeInventory,
                                                   RecipeBuffManager& recipeBuffManager,
                                                   const MissionContainer& missions, DateTime now);
/// The player need not know the recipe that it draws.
Ref<ActiveSubTrustOrder> CreateActiveSubTrustOrderServer(Ptr<const TrustOrderData> data, int slotIndex,
                                                         const RecipeInventory& recipeInventory,
                                                         RecipeBuffManager& recipeBuffManager);
bool RecipeIsApplicable(Ptr<const CraftRecipe> recipe, const TrustSubOrderDescription& description);

bool CanTryCompleteTrustSubOrders(const CustomerManager& customerManager);
/// Takes the goods; the rewards wait for the end of the order. Returns whether all sub-orders are served now.
bool CompleteTrustSubOrder(int subOrderIndex, CustomerManager& customerManager, Inventory& inventory,
                           MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters);

/// There must be a trust order.
bool TrustCustomerTimedOut(const CustomerManager& customerManager);
/// All sub-orders are served, or the time is up.
bool CanFinishTrustOrder(const CustomerManager& customerManager);
bool CanRejectTrustOrder(const CustomerManager& customerManager);

// However the order ends, the sub-orders that were served are paid and earn trust. After a rejection the cooldown
// starts only when the character would have left.
void FinishTrustOrder(CustomerManager& customerManager, Inventory& inventory, const UnlockedTrustCharacters& characters,
                      PlayerData& playerData, MissionContainer& missions,
                      const ClaimMissionRewardParameters& claimParameters,
                      const LevelUpRewardParameters& levelUpParameters);
void RejectTrustOrder(CustomerManager& customerManager, Inventory& inventory, const UnlockedTrustCharacters& characters,
                      PlayerData& playerData, MissionContainer& missions,
                      const ClaimMissionRewardParameters& claimParameters,
                      const LevelUpRewardParameters& levelUpParameters);
void InternalFinishTrustOrder(bool orderRejected, CustomerManager& customerManager, Inventory& inventory,
                              const UnlockedTrustCharacters& characters, PlayerData& playerData,
                              MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters,
                              const LevelUpRewardParameters& levelUpParameters);

} // namespace CustomerLogic

} // namespace Velmor
