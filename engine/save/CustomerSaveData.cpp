/*
 * Holds the customers and the haggling of the save, and gives numbers to customers that came
 * without one.
 */
#include "engine/save/CustomerSaveData.h"

#include "core/Type.h"
#include "engine/state/customers/CustomerManager.h"
#include "engine/state/customers/HaggleManager.h"

namespace Velmor {

void CustomerSaveData::Describe(Type<CustomerSaveData>& type) {
    type.Field("customerManager", &CustomerSaveData::customerManager)
        .Field("haggleManager", &CustomerSaveData::haggleManager);
}

CustomerSaveData::CustomerSaveData()
    : customerManager(MakeRef<CustomerManager>()), haggleManager(MakeRef<HaggleManager>()) {}

// A negative id means none was given, and the customer gets its place in the list, counted from 1
// over all customers. Ids of -1, 7 and -1 thus become 1, 7 and 3; an id of 0 is kept.
void CustomerSaveData::Init() {
    int place = 0;
    for (const Ref<BaseCustomer>& customer : customerManager->activeCustomers) {
        ++place;
        if (customer->customerId < 0) {
            customer->customerId = place;
        }
    }
}

void CustomerSaveData::MapDailyLiveOpsState(const Ref<DailyLiveOpsState>& dailyLiveOpsState) {
    haggleManager->MapDailyLiveOpsState(dailyLiveOpsState);
}

} // namespace Velmor
