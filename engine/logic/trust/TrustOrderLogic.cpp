/*
 * Runs a trust character's visit from the check whether one may come, through the choice and
 * creation of an order, to serving it and paying out. CustomerManager holds the shared state: the
 * running order, today's visitors, the last window used and the start of the cooldown.
 * GetTrustOrderActivateState reads that state without changing it, so yesterday's values stay
 * there until an activation resets them, and the checks have to look past them. The server path
 * draws an order and the client path takes a given one; both record the visit through
 * InternalActivateTrustOrder. Finishing and rejecting likewise share one ending, which clears the
 * running order.
 */
#include "engine/logic/trust/TrustOrderLogic.h"

#include "engine/base/EngineMath.h"
#include "engine/base/Sequences.h"
#include "engine/logic/customers/OrderLogic.h"
#include "engine/logic/missions/MissionReport.h"
#include "engine/state/board/AreaRecords.h"
#include "engine/state/craft/RecipeInventory.h"
#include "engine/state/missions/MissionContainer.h"

namespace Velmor::CustomerLogic {
namespace {

using TrustOrders = std::vector<Ptr<const TrustOrderData>>;

/// `what` names the choice for the error that an empty one gives.
template <class T>
const T& PickAny(const std::vector<T>& choices, std::string_view what) {
    // An empty list would ask for a random index between 0 and -1, so it has to fail first with a
    // message that names the choice.
    if (choices.empty()) {
        throw ArgumentOutOfRangeException(Format("A trust order has no {0} to choose from", what));
    }
    return choices[EngineMath::Random(0, CountOf(choices) - 1)];
}

// Looks for the mission among those the player holds now. Before it is handed out, neither this
// nor TutorialCompleted is true, and that is what keeps trust orders locked.
bool TutorialActive(const MissionContainer& missions) {
    return missions.ServerGetIdIndexedDict().contains(OrderData::instance->trustOrderTutorialCompleteMissionId);
}

bool TutorialCompleted(const MissionContainer& missions) {
    return missions.completedMissions.contains(OrderData::instance->trustOrderTutorialCompleteMissionId);
}

// The table is indexed by the count of served sub-orders and holds totals, not steps: with {0, 5,
// 12, 20}, two served sub-orders earn 12. It needs an entry for zero too, as a visit may end with
// nothing served.
int TrustEarned(int servedSubOrders) {
    const std::vector<int>& tokenChain = OrderData::instance->trustOrderTokenChain;
    if (!HasIndex(tokenChain, servedSubOrders)) {
        throw ArgumentOutOfRangeException(
            Format("trustOrderTokenChain has no entry for {0} completed sub-orders", servedSubOrders));
    }
    return tokenChain[servedSubOrders];
}

} // namespace

// Compares calendar days, not elapsed hours. With a buffer of 30 and a last reset at noon,
// 23:59:40 of the same day is moved to 00:00:10 and already asks for a reset.
bool ShouldResetTrustOrderState(const CustomerManager& customerManager, DateTime now, float timedriftBuffer) {
    return now.AddSeconds(timedriftBuffer).Date() > customerManager.lastTrustOrderStateReset.Date();
}

// The window goes back to -1, below every real index, so that window 0 counts as a later one
// again. The cooldown and a running order are left as they are.
void ResetTrustOrderState(CustomerManager& customerManager, DateTime resetTime) {
    customerManager.lastTrustOrderStateReset = resetTime;
    customerManager.lastTrustCustomerTimeWindow = -1;
    customerManager.previousTrustCharactersToday.clear();
}

// Searches from the last window to the first, so the highest matching index wins: with 8 to 14 as
// window 0 and 12 to 18 as window 1, 13 o'clock gives 1.
CurrentTimeWindow GetCurrentTimeWindow(DateTime time, int hoursOffset, float timedriftBuffer) {
    const std::vector<TrustOrderTimeWindow>& windows = OrderData::instance->TrustOrderTimeWindows;
    for (int index = CountOf(windows) - 1; index >= 0; --index) {
        if (windows[index].WithinTimeWindow(time.AddHours(hoursOffset), timedriftBuffer)) {
            return {index, windows[index]};
        }
    }
    // The index of -1 is never above the last used window, so on a day already begun
    // GetTrustOrderActivateState turns it down once the tutorial mission is no longer active.
    return {};
}

bool TrustOrderAvailable(Ptr<const TrustOrderData> order, const UnlockedTrustCharacters& characters,
                         const CustomerManager& customerManager, DateTime now, float timedriftBuffer) {
    const int characterId = order->trustCharacter->Id;
    // The list of visitors is cleared only when a visit is activated. Until then it may still be
    // yesterday's, and on a new day it must not rule anyone out.
    if (!ShouldResetTrustOrderState(customerManager, now, timedriftBuffer) &&
        Contains(customerManager.previousTrustCharactersToday, characterId)) {
        return false;
    }
    // Find may give nothing, which makes the order unavailable. The level must match exactly, so
    // orders of levels already passed do not come back.
    const Ref<UnlockedTrustCharacter> character = UnlockedTrustCharacter::Find(characters, characterId);
    return character && character->trustLevel == order->trustLevel && !character->storyChainInProgress &&
           !character->IsMaxTrustProgress() && character->ExternalLevelDependenciesFulfilled(characters);
}

int AvailableOrderCount(const UnlockedTrustCharacters& characters, const CustomerManager& customerManager, DateTime now,
                        float timedriftBuffer) {
    return CountOf(GetAvailableTrustOrders(characters, customerManager, now, timedriftBuffer));
}

TrustOrders GetAvailableTrustOrders(const UnlockedTrustCharacters& characters, const CustomerManager& customerManager,
                                    DateTime now, float timedriftBuffer) {
    return Where(TrustOrderData::instances, [&](Ptr<const TrustOrderData> order) {
        return TrustOrderAvailable(order, characters, customerManager, now, timedriftBuffer);
    });
}

// Expects a list that TrustOrderAvailable has already filtered, and so does not ask again about
// the day or the level. No match is a normal result, after which SelectTrustOrder draws from the
// whole list.
Ptr<const TrustOrderData> SelectCloudLimitingTrustOrder(const std::vector<int>&, const UnlockedTrustCharacters&,
                                                        const std::vector<Ref<CloudAreaRecord>>& cloudRecords,
                                                        const TrustOrders& availableOrders) {
    const Ref<CloudAreaRecord> cloud = CloudAreaRecord::GetCurrentCloudRecord(cloudRecords);
    // Testing the cloud inside the filter makes a missing record match nothing, so it needs no
    // case of its own.
    const TrustOrders awaited = Where(availableOrders, [&](Ptr<const TrustOrderData> order) {
        return cloud && order->trustCharacter->Id == cloud->area->trustCharacterId;
    });
    return awaited.empty() ? nullptr : PickAny(awaited, "order");
}

// The weight is 1 / (level + 1): levels 0, 1 and 3 weigh 1, 0.5 and 0.25, so with one order of
// each, level 0 comes in about 57 of 100 draws. The added 1 keeps level 0 from dividing by zero,
// and the cast keeps the division from being a whole-number one.
Ptr<const TrustOrderData> SelectRandomTrustOrder(const TrustOrders& availableOrders) {
    return GetByWeightedSample(availableOrders, EngineMath::RandomSamplingPoint(), [](Ptr<const TrustOrderData> order) {
        return 1 / (static_cast<float>(order->trustLevel) + 1);
    });
}

// An order that the current cloud waits for goes before the weighted draw. Both choose from the
// same filtered list, so the cloud cannot bring back a character that has come today.
Ptr<const TrustOrderData> SelectTrustOrder(const CustomerManager& customerManager,
                                           const UnlockedTrustCharacters& characters,
                                           const std::vector<Ref<CloudAreaRecord>>& cloudRecords, DateTime now,
                                           float timedriftBuffer) {
    const TrustOrders available = GetAvailableTrustOrders(characters, customerManager, now, timedriftBuffer);
    Ptr<const TrustOrderData> order = SelectCloudLimitingTrustOrder(customerManager.previousTrustCharactersToday,
                                                                    characters, cloudRecords, available);
    if (!order) {
        order = SelectRandomTrustOrder(available);
    }
    if (!order) {
        throw InvalidOperationException("Could not find a trust order to activate");
    }
    return order;
}

bool CanActivateTrustOrder(const CustomerManager& customerManager, const UnlockedTrustCharacters& characters,
                           const MissionContainer& missions, int hoursOffset, DateTime now, float timedriftBuffer) {
    return GetTrustOrderActivateState(customerManager, characters, missions, hoursOffset, now, timedriftBuffer) ==
           ActivateTrustOrderValidationState::Valid;
}

// The first check that fails gives the reason, so the order of the checks decides what the caller
// is told when several apply.
ActivateTrustOrderValidationState GetTrustOrderActivateState(const CustomerManager& customerManager,
                                                             const UnlockedTrustCharacters& characters,
                                                             const MissionContainer& missions, int hoursOffset,
                                                             DateTime now, float timedriftBuffer) {
    using enum ActivateTrustOrderValidationState;
    const OrderData& settings = *OrderData::instance;
    // The stored visitors and window belong to an earlier day when this is true, so the daily
    // limit and the window check are both skipped.
    const bool newDay = ShouldResetTrustOrderState(customerManager, now, timedriftBuffer);

    if (!TutorialActive(missions) && !TutorialCompleted(missions)) {
        return OrdersNotUnlocked;
    }
    if (AvailableOrderCount(characters, customerManager, now, timedriftBuffer) <= 0) {
        return NoAvailableOrders;
    }
    if (!newDay && CountOf(customerManager.previousTrustCharactersToday) >= settings.dailyTrustOrders) {
        return MaxDailyOrdersExceeded;
    }
    // Despite its name, the timer holds the start of the cooldown, not its end. With 10:00 and 30
    // minutes, 10:20 is refused and 10:30 passes. A start that lies ahead gives a negative
    // difference and is refused as well. A new day does not lift this check.
    if ((now - customerManager.nextTrustCustomerTimer).TotalMinutes() < settings.trustCharacterSpawnCooldownMinutes) {
        return TrustOrderCooldown;
    }
    // Allows one visit for each window and no return to an earlier one: after window 1, both 0 and
    // 1 are refused and 2 passes. While the tutorial mission is active, windows do not matter.
    const int window = GetCurrentTimeWindow(now, hoursOffset, timedriftBuffer).index;
    if (!newDay && !TutorialActive(missions) && window <= customerManager.lastTrustCustomerTimeWindow) {
        return TimeWindow;
    }
    // Asked last, so a running order is reported only when nothing else stands in the way.
    return customerManager.currentTrustOrder ? TrustOrderActive : Valid;
}

ActivatedTrustOrder ActivateTrustOrderServer(CustomerManager& customerManager,
                                             const UnlockedTrustCharacters& characters,
                                             const std::vector<Ref<CloudAreaRecord>>& cloudRecords,
                                             const RecipeInventory& recipeInventory,
                                             RecipeBuffManager& recipeBuffManager, const MissionContainer& missions,
                                             int hoursOffset, DateTime now, float timedriftBuffer) {
    ActivatedTrustOrder activated;
    // Must come before InternalActivateTrustOrder, or the reset would erase the visitor and the
    // window that it records. The time goes into the result so that ActivateTrustOrderClient can
    // repeat the same reset.
    if (ShouldResetTrustOrderState(customerManager, now, timedriftBuffer)) {
        ResetTrustOrderState(customerManager, now);
        activated.resetTime = now;
    }
    const Ptr<const TrustOrderData> data =
        SelectTrustOrder(customerManager, characters, cloudRecords, now, timedriftBuffer);
    activated.order = CreateActiveTrustOrderServer(data, recipeInventory, recipeBuffManager, missions, now);
    activated.timeWindowIndex = GetCurrentTimeWindow(now, hoursOffset, timedriftBuffer).index;
    InternalActivateTrustOrder(activated.order, customerManager, characters, hoursOffset, activated.timeWindowIndex);
    return activated;
}

// Takes the order, reset time and window index as given instead of working them out again, since
// another random draw or clock reading could give a different visit.
Ref<ActiveTrustOrder> ActivateTrustOrderClient(Ref<ActiveTrustOrder> order, CustomerManager& customerManager,
                                               const UnlockedTrustCharacters& characters, int hoursOffset,
                                               DateTime resetTime, int timeWindowIndex) {
    if (resetTime != TimeWrapper::MinValue) {
        ResetTrustOrderState(customerManager, resetTime);
    }
    return InternalActivateTrustOrder(std::move(order), customerManager, characters, hoursOffset, timeWindowIndex);
}

// The one place where a visit is recorded. The visitor counts towards the daily limit from here
// on, however the visit ends.
Ref<ActiveTrustOrder> InternalActivateTrustOrder(Ref<ActiveTrustOrder> order, CustomerManager& customerManager,
                                                 const UnlockedTrustCharacters&, int, int timeWindowIndex) {
    customerManager.previousTrustCharactersToday.push_back(order->trustOrderData->trustCharacter->Id);
    customerManager.lastTrustCustomerTimeWindow = timeWindowIndex;
    customerManager.currentTrustOrder = order;
    return order;
}

Ref<ActiveTrustOrder> CreateActiveTrustOrderServer(Ptr<const TrustOrderData> data,
                                                   const RecipeInventory& recipeInventory,
                                                   RecipeBuffManager& recipeBuffManager,
                                                   const MissionContainer& missions, DateTime now) {
    auto order = MakeRef<ActiveTrustOrder>();
    order->trustOrderData = data;
    // Without this, orderFinish keeps its initial value. TrustCustomerTimedOut takes
    // `TimeWrapper::MinValue` to mean that there is no deadline.
    if (TutorialCompleted(missions)) {
        order->orderFinish = now.AddMinutes(OrderData::instance->trustOrderDurationMinutes);
    }
    // Sub-orders are added in slot order, so the index that CompleteTrustSubOrder gets is also the
    // slot in the design data.
    for (int slot = 0; slot < TrustOrderData::SubOrderCount; ++slot) {
        order->subOrders.push_back(CreateActiveSubTrustOrderServer(data, slot, recipeInventory, recipeBuffManager));
    }
    return order;
}

// Draws three times: a description from the slot's list, a recipe that fits it, and an amount
// within its range. A description that no recipe fits ends in an exception from PickAny.
Ref<ActiveSubTrustOrder> CreateActiveSubTrustOrderServer(Ptr<const TrustOrderData> data, int slotIndex,
                                                         const RecipeInventory& recipeInventory,
                                                         RecipeBuffManager& recipeBuffManager) {
    const TrustSubOrderDescription& description = PickAny(*data->GetSubOrderList(slotIndex), "sub-order");
    const auto applicable = Where(CraftRecipe::instances,
                                  [&](Ptr<const CraftRecipe> each) { return RecipeIsApplicable(each, description); });
    const Ptr<const CraftRecipe> recipe = PickAny(applicable, "recipe");
    const int amount = EngineMath::Random(description.minAmount, description.maxAmount);

    auto subOrder = MakeRef<ActiveSubTrustOrder>();
    subOrder->cost = CraftedItemAmount(recipe->craftedResource, amount, ItemQuality::Common, recipe);
    // The recipe was drawn from all recipes of the game, so the player may have no record of it.
    // The rewards then come from the recipe's design data alone.
    if (const Ref<CraftRecipeRecord> record = recipeInventory.GetRecord(recipe)) {
        OrderLogic::PopulateRewards(*subOrder, *record, recipeBuffManager, true);
    } else {
        OrderLogic::PopulateRewards(*subOrder, recipe, recipeBuffManager);
    }
    return subOrder;
}

// The tier must be equal; a recipe of a higher tier does not fit.
bool RecipeIsApplicable(Ptr<const CraftRecipe> recipe, const TrustSubOrderDescription& description) {
    return recipe->craftedResource->subType == description.craftSubcategory &&
           recipe->recipeTier == description.craftTier;
}

// Tells only that the visit is not over. It is also true when there is no trust order, so a caller
// of CompleteTrustSubOrder must know that there is one.
bool CanTryCompleteTrustSubOrders(const CustomerManager& customerManager) {
    return !CanFinishTrustOrder(customerManager);
}

bool CompleteTrustSubOrder(int subOrderIndex, CustomerManager& customerManager, Inventory& inventory,
                           MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters) {
    if (!CanTryCompleteTrustSubOrders(customerManager)) {
        throw InvalidOperationException("Cannot complete suborder, customer should have left the shop!");
    }
    const Ref<ActiveTrustOrder> order = customerManager.currentTrustOrder;
    const Ref<ActiveSubTrustOrder> subOrder = order->SubOrder(subOrderIndex);
    // Refuses a second serving of the same sub-order as well as one that the inventory cannot
    // cover, before any goods are taken.
    if (subOrder->orderComplete || !OrderLogic::CanCompleteOrder(*subOrder, inventory)) {
        throw InvalidOperationException("Can not complete specified SubOrder!");
    }
    OrderLogic::CompleteSubTrustOrder(subOrderIndex, *order, inventory, missions, claimParameters);
    return order->AllServed();
}

// Reads the clock itself, unlike the activation code, which is handed the time. The exact moment
// of the deadline still counts as in time.
bool TrustCustomerTimedOut(const CustomerManager& customerManager) {
    const DateTime finish = customerManager.currentTrustOrder->orderFinish;
    return finish != TimeWrapper::MinValue && TimeWrapper::UtcNow() > finish;
}

bool CanFinishTrustOrder(const CustomerManager& customerManager) {
    const Ref<ActiveTrustOrder>& order = customerManager.currentTrustOrder;
    // The order is tested first because TrustCustomerTimedOut reads it without asking.
    return order && (TrustCustomerTimedOut(customerManager) || order->AllServed());
}

// A fully served order can still be rejected until its deadline. After that only FinishTrustOrder
// accepts it.
bool CanRejectTrustOrder(const CustomerManager& customerManager) {
    return customerManager.currentTrustOrder && !TrustCustomerTimedOut(customerManager);
}

void FinishTrustOrder(CustomerManager& customerManager, Inventory& inventory, const UnlockedTrustCharacters& characters,
                      PlayerData& playerData, MissionContainer& missions,
                      const ClaimMissionRewardParameters& claimParameters,
                      const LevelUpRewardParameters& levelUpParameters) {
    if (!CanFinishTrustOrder(customerManager)) {
        throw ArgumentException("Can not consume trust order!");
    }
    InternalFinishTrustOrder(false, customerManager, inventory, characters, playerData, missions, claimParameters,
                             levelUpParameters);
}

void RejectTrustOrder(CustomerManager& customerManager, Inventory& inventory, const UnlockedTrustCharacters& characters,
                      PlayerData& playerData, MissionContainer& missions,
                      const ClaimMissionRewardParameters& claimParameters,
                      const LevelUpRewardParameters& levelUpParameters) {
    if (!CanRejectTrustOrder(customerManager)) {
        throw ArgumentException("Can not reject trust order!");
    }
    InternalFinishTrustOrder(true, customerManager, inventory, characters, playerData, missions, claimParameters,
                             levelUpParameters);
}

// Expects that the caller has checked the order. The visiting character must be among the unlocked
// ones, as its progress is written here.
void InternalFinishTrustOrder(bool orderRejected, CustomerManager& customerManager, Inventory& inventory,
                              const UnlockedTrustCharacters& characters, PlayerData& playerData,
                              MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters,
                              const LevelUpRewardParameters& levelUpParameters) {
    // This reference keeps the order alive after currentTrustOrder is cleared below.
    const Ref<ActiveTrustOrder> order = customerManager.currentTrustOrder;
    const Ptr<const TrustCharacterData> visitor = order->trustOrderData->trustCharacter;
    const Ref<UnlockedTrustCharacter> character =
        First(characters, [&](const Ref<UnlockedTrustCharacter>& row) { return row->trustCharacter == visitor; });
    const auto served = Where(order->subOrders, &ActiveSubTrustOrder::orderComplete);
    // Looked up before anything is paid, so a token table that is too short throws while the state
    // is still unchanged.
    const int trustEarned = TrustEarned(CountOf(served));

    MissionReport report(missions);
    for (const Ref<ActiveSubTrustOrder>& subOrder : served) {
        report.Include(OrderLogic::GiveOrderRewards(*subOrder, inventory, playerData, missions, levelUpParameters));
    }
    // Partial service earns trust and rewards, but only a full one counts towards missions of this
    // type.
    if (order->AllServed()) {
        report.Add(1, MissionType::TrustOrderComplete, visitor->Id);
    }
    // The sum stops at the limit of its type instead of wrapping round. The level does not change
    // here.
    character->trustProgress = SaturatingAdd(character->trustProgress, trustEarned);
    // An order due at 12:00 and rejected at 11:40 with a cooldown of 30 minutes blocks the next
    // visit until 12:30, so rejecting early gains no time. An order without a deadline passes on
    // `TimeWrapper::MinValue`, which leaves no cooldown to wait for.
    customerManager.nextTrustCustomerTimer = orderRejected ? order->orderFinish : TimeWrapper::UtcNow();
    customerManager.currentTrustOrder = nullptr;
    // Claimed last, so that whatever a claim sets off finds the visit ended and the trust added.
    report.Claim(claimParameters);
}

} // namespace Velmor::CustomerLogic
