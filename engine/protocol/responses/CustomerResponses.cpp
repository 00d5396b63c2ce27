/*
 * Registers the answers about customers, their orders and trust orders with the type system. Each
 * description starts from BaseResponse and adds its fields by string name. Several fields refer to
 * state objects that the header only declares, and the includes here supply their full types.
 */
#include "engine/protocol/responses/CustomerResponses.h"

#include "core/Type.h"
#include "engine/data/trust/TrustOrderData.h"
#include "engine/state/customers/BaseCustomer.h"
#include "engine/state/customers/BaseOrder.h"
#include "engine/state/trust/TrustOrders.h"

namespace Velmor {

void CreateCustomersResponse::Describe(Type<CreateCustomersResponse>& type) {
    type.Base<BaseResponse>().Field("CreatedCustomers", &CreateCustomersResponse::CreatedCustomers);
}

void ProposeOrderResponse::Describe(Type<ProposeOrderResponse>& type) {
    type.Base<BaseResponse>()
        .Field("customerId", &ProposeOrderResponse::customerId)
        .Field("proposedOrder", &ProposeOrderResponse::proposedOrder);
}

// The customer is named by customerIndex here, but by customerId in the answer above, so the two
// names must not be swapped.
void ChatWithCustomerResponse::Describe(Type<ChatWithCustomerResponse>& type) {
    type.Base<BaseResponse>()
        .Field("customerIndex", &ChatWithCustomerResponse::customerIndex)
        .Field("randomMultiplier", &ChatWithCustomerResponse::randomMultiplier);
}

void ActivatedTrustOrderResponse::Describe(Type<ActivatedTrustOrderResponse>& type) {
    type.Base<BaseResponse>()
        .Field("activeTrustOrder", &ActivatedTrustOrderResponse::activeTrustOrder)
        .Field("trustOrderResetTime", &ActivatedTrustOrderResponse::trustOrderResetTime)
        .Field("trustWindow", &ActivatedTrustOrderResponse::trustWindow);
}

void ActivatedStoryChainResponse::Describe(Type<ActivatedStoryChainResponse>& type) {
    type.Base<BaseResponse>().Field("activeStoryOrder", &ActivatedStoryChainResponse::activeStoryOrder);
}

// The list holds pointers to constant TrustOrderData, unlike the Ref objects of the created
// customers.
void NewTrustOrdersResponse::Describe(Type<NewTrustOrdersResponse>& type) {
    type.Base<BaseResponse>().Field("TrustOrders", &NewTrustOrdersResponse::TrustOrders);
}

// Orders and values are two separate lists that belong together by position: the first value goes
// with the first order id, so both must keep the same order.
void OrderResponse::Describe(Type<OrderResponse>& type) {
    type.Base<BaseResponse>()
        .Field("orderId", &OrderResponse::orderId)
        .Field("randomRecipeValue", &OrderResponse::randomRecipeValue);
}

} // namespace Velmor
