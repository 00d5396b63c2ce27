#pragma once

#include <vector>

#include "engine/base/TimeWrapper.h"
#include "engine/state/customers/BaseCustomer.h"
#include "engine/state/trust/TrustOrders.h"

namespace Velmor {

/// Everyone who is in the shop with an order, and what decides when the next may come.
class CustomerManager final : public SingletonState {
public:
    static void Describe(Type<CustomerManager>& type);

    DateTime NextCustomerTime() const { return timeSinceLastCustomer.AddMinutes(minutesBetweenCustomers); }
    /// How many are waiting to enter: one for each interval that has passed, as far as there is room. Negative for a
    /// shop that is overfull.
    int CustomersQueued(int shopGridTiles, DateTime timeNow) const;

    /// The orders of the customers that are not done, and then those of `GetAllIncompleteTrustStoryOrders`.
    std::vector<Ref<BaseOrder>> GetAllIncompleteBaseOrders() const;
    std::vector<Ref<BaseOrder>> GetAllIncompleteTrustStoryOrders() const;

    /// When the last customers were let in.
    DateTime timeSinceLastCustomer = TimeWrapper::MinValue;
    float minutesBetweenCustomers = 0.13F;
    std::vector<Ref<BaseCustomer>> activeCustomers;

    Ref<ActiveTrustOrder> currentTrustOrder;
    /// The index of the window in which the last trust character came; -1 after the daily reset.
    int lastTrustCustomerTimeWindow = 0;
    /// When the cooldown before the next trust character starts.
    DateTime nextTrustCustomerTimer;
    DateTime lastTrustOrderStateReset = TimeWrapper::MinValue;
    /// The Ids of the characters that have come since that reset.
    std::vector<int> previousTrustCharactersToday;
    Ref<ActiveStoryChain> currentStoryChain;
};

} // namespace Velmor
