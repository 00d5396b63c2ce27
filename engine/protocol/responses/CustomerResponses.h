#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/time/DateTime.h"
#include "engine/protocol/BaseResponse.h"

namespace Velmor {

class ActiveStoryChain;
class ActiveTrustOrder;
class BaseCustomer;
class QuickOrder;
class TrustOrderData;

/// The customers that arrived.
struct CreateCustomersResponse final : BaseResponse {
    static void Describe(Type<CreateCustomersResponse>& type);

    using BaseResponse::BaseResponse;
    CreateCustomersResponse(ResponseStatus status, std::vector<Ref<BaseCustomer>> createdCustomers,
                            std::optional<std::string> debugMessage = std::nullopt)
        : BaseResponse(status), CreatedCustomers(std::move(createdCustomers)) {
        DebugMessage = std::move(debugMessage);
    }

    std::vector<Ref<BaseCustomer>> CreatedCustomers;
};

/// The order that a customer accepts in place of their own.
struct ProposeOrderResponse final : BaseResponse {
    static void Describe(Type<ProposeOrderResponse>& type);

    using BaseResponse::BaseResponse;
    ProposeOrderResponse(ResponseStatus status, int customerId, Ref<QuickOrder> proposedOrder,
                         std::optional<std::string> debugMessage = std::nullopt)
        : BaseResponse(status), customerId(customerId), proposedOrder(std::move(proposedOrder)) {
        DebugMessage = std::move(debugMessage);
    }

    int customerId = 0;
    Ref<QuickOrder> proposedOrder;
};

/// Whether a chat won or lost energy.
struct ChatWithCustomerResponse final : BaseResponse {
    static void Describe(Type<ChatWithCustomerResponse>& type);

    using BaseResponse::BaseResponse;
    ChatWithCustomerResponse(ResponseStatus status, int customerIndex, int randomMultiplier)
        : BaseResponse(status), customerIndex(customerIndex), randomMultiplier(randomMultiplier) {}

    int customerIndex = 0;
    int randomMultiplier = 0;
};

/// The trust order that is now running, and the time window that it used.
struct ActivatedTrustOrderResponse final : BaseResponse {
    static void Describe(Type<ActivatedTrustOrderResponse>& type);

    using BaseResponse::BaseResponse;
    ActivatedTrustOrderResponse(ResponseStatus status, Ref<ActiveTrustOrder> activeTrustOrder,
                                DateTime trustOrderResetTime, int trustWindow)
        : BaseResponse(status),
          activeTrustOrder(std::move(activeTrustOrder)),
          trustOrderResetTime(trustOrderResetTime),
          trustWindow(trustWindow) {}

    Ref<ActiveTrustOrder> activeTrustOrder;
    /// `TimeWrapper::MinValue` unless this visit began a new day.
    DateTime trustOrderResetTime;
    int trustWindow = 0;
};

/// A story chain that was started. The client does not ask for it.
struct ActivatedStoryChainResponse final : BaseResponse {
    static void Describe(Type<ActivatedStoryChainResponse>& type);

    using BaseResponse::BaseResponse;
    ActivatedStoryChainResponse(ResponseStatus status, Ref<ActiveStoryChain> activeStoryOrder)
        : BaseResponse(status), activeStoryOrder(std::move(activeStoryOrder)) {}

    Ref<ActiveStoryChain> activeStoryOrder;
};

/// The trust orders on offer.
struct NewTrustOrdersResponse final : BaseResponse {
    static void Describe(Type<NewTrustOrdersResponse>& type);

    using BaseResponse::BaseResponse;
    NewTrustOrdersResponse(ResponseStatus status, std::vector<Ptr<const TrustOrderData>> trustOrders)
        : BaseResponse(status), TrustOrders(std::move(trustOrders)) {}

    std::vector<Ptr<const TrustOrderData>> TrustOrders;
};

/// Orders, each with the value rolled for its recipe. The client does not ask for it.
struct OrderResponse final : BaseResponse {
    static void Describe(Type<OrderResponse>& type);

    using BaseResponse::BaseResponse;
    OrderResponse(ResponseStatus status, std::vector<int64_t> orderId, std::vector<float> randomRecipeValue)
        : BaseResponse(status), orderId(std::move(orderId)), randomRecipeValue(std::move(randomRecipeValue)) {}

    std::vector<int64_t> orderId;
    std::vector<float> randomRecipeValue;
};

} // namespace Velmor
