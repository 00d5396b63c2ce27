#pragma once

#include <vector>

#include "engine/state/customers/BaseOrder.h"

namespace Velmor {

/// How the player has haggled over an order.
enum class RewardState { UNCHANGED, DISCOUNTED, SURCHARGED };
BOOST_DESCRIBE_ENUM(RewardState, UNCHANGED, DISCOUNTED, SURCHARGED)

/// An ordinary customer, who stays until each of a few orders has been served or rejected in turn.
class BaseCustomer final : public EntityState<> {
public:
    enum class OrderState { None, CanTurnIn, Rejected, TurnedIn, WaitingForAccept, Browsing, FakeBrowsing };
    BOOST_DESCRIBE_NESTED_ENUM(OrderState, None, CanTurnIn, Rejected, TurnedIn, WaitingForAccept, Browsing,
                               FakeBrowsing)

    static void Describe(Type<BaseCustomer>& type);

    /// None once the last order is done.
    Ref<BaseOrder> CurrentOrder() const;
    /// The open order and those after it.
    int MissionsRemaining() const;

    /// Unique among the customers in the shop, and reused once they have left.
    int customerId = -1;
    int currentOrderIndex = 0;
    std::vector<Ref<BaseOrder>> orders;
    /// Of the open order.
    RewardState rewardState = RewardState::UNCHANGED;
    bool hasChatted = false;
    int retainedHaggleEnergy = 0;
    bool hasEntered = false;
    /// Obsolete: only saves still hold it.
    OrderState orderState = OrderState::None;
};

} // namespace Velmor
