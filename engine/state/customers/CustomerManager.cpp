/*
 * Works out how many customers may enter and gathers the orders that are still open. The queue is
 * not stored: it follows from the time since the last customers came in, the interval and the room
 * left. The order queries read the ordinary customers, the trust order and the story chain, and
 * change none of them.
 */
#include "engine/state/customers/CustomerManager.h"

#include "core/Format.h"
#include "core/Lists.h"
#include "core/Type.h"
#include "engine/data/customers/CustomerData.h"

namespace Velmor {
namespace {

// A template because the trust order and the story chain are different types that both have
// subOrders. A null visit adds nothing.
template <class Visit>
void AppendIncomplete(std::vector<Ref<BaseOrder>>& orders, const Ref<Visit>& visit) {
    if (visit) {
        Append(orders, Where(visit->subOrders, [](const auto& subOrder) { return !subOrder->orderComplete; }));
    }
}

} // namespace

void CustomerManager::Describe(Type<CustomerManager>& type) {
    type.Field("timeSinceLastCustomer", &CustomerManager::timeSinceLastCustomer)
        .Field("minutesBetweenCustomers", &CustomerManager::minutesBetweenCustomers)
        .Field("activeCustomers", &CustomerManager::activeCustomers)
        .Field("currentTrustOrder", &CustomerManager::currentTrustOrder)
        .Field("lastTrustCustomerTimeWindow", &CustomerManager::lastTrustCustomerTimeWindow)
        .Field("nextTrustCustomerTimer", &CustomerManager::nextTrustCustomerTimer)
        .Field("lastTrustOrderStateReset", &CustomerManager::lastTrustOrderStateReset)
        .Field("previousTrustCharactersToday", &CustomerManager::previousTrustCharactersToday)
        .Field("currentStoryChain", &CustomerManager::currentStoryChain);
}

int CustomerManager::CustomersQueued(int shopGridTiles, DateTime timeNow) const {
    // Negative when the shop holds more than its limit: a limit of 4 with 6 customers gives -2.
    const int room = CustomerData::instance->GetMaxCustomer(shopGridTiles) - CountOf(activeCustomers);
    // A save with no interval lets customers in at once.
    const int64_t interval = std::max<int64_t>(TimeSpan::FromMinutes(minutesBetweenCustomers).Ticks(), 1);
    // Whole division ignores the interval that is still running: at 0.13 minutes, or 7.8 seconds,
    // 20 seconds make 2 arrivals. The lower bound of one tick above also prevents a division by
    // zero.
    const int64_t arrived = (timeNow - timeSinceLastCustomer).Ticks() / interval;
    // With the last arrival a full interval or more in the future, as after a clock was set back,
    // the result is 0 even for an overfull shop.
    return arrived < 0 ? 0 : std::min(room, ToInt(arrived));
}

std::vector<Ref<BaseOrder>> CustomerManager::GetAllIncompleteBaseOrders() const {
    std::vector<Ref<BaseOrder>> incomplete;
    for (const Ref<BaseCustomer>& customer : activeCustomers) {
        // An index equal to the number of orders passes, and the subspan below is then empty.
        // Anything outside that range must be stopped here, because subspan does not check its
        // offset.
        if (customer->currentOrderIndex < 0 || customer->MissionsRemaining() < 0) {
            throw ArgumentOutOfRangeException(
                Format("Customer {0} has no order {1}", customer->customerId, customer->currentOrderIndex));
        }
        Append(incomplete, std::span(customer->orders).subspan(customer->currentOrderIndex));
    }
    // These come after the customers' orders, so callers see a fixed sequence.
    Append(incomplete, GetAllIncompleteTrustStoryOrders());
    return incomplete;
}

std::vector<Ref<BaseOrder>> CustomerManager::GetAllIncompleteTrustStoryOrders() const {
    std::vector<Ref<BaseOrder>> incomplete;
    AppendIncomplete(incomplete, currentTrustOrder);
    AppendIncomplete(incomplete, currentStoryChain);
    return incomplete;
}

} // namespace Velmor
