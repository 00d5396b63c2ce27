/*
 * Registers the fields of two order requests: one offers a customer a whole order, the other
 * carries only an amount.
 */
#include "engine/protocol/requests/CustomerRequests.h"

#include "core/Type.h"
#include "engine/state/customers/BaseOrder.h"

namespace Velmor {

// proposedOrder is a Ref to an order object, so a default-made request has none until one is set.
void ProposeOrderValidationData::Describe(Type<ProposeOrderValidationData>& type) {
    type.Base<BaseValidationData>()
        .Field("customerId", &ProposeOrderValidationData::customerId)
        .Field("proposedOrder", &ProposeOrderValidationData::proposedOrder);
}

void CreateQuickOrderValidationData::Describe(Type<CreateQuickOrderValidationData>& type) {
    type.Base<BaseValidationData>().Field("amountOfOrdersToCreate",
                                          &CreateQuickOrderValidationData::amountOfOrdersToCreate);
}

} // namespace Velmor
