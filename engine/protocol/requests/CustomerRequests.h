#pragma once

#include "engine/protocol/BaseValidationData.h"

namespace Velmor {

class QuickOrder;

/// Offers a customer another good than the one asked for.
struct ProposeOrderValidationData final : BaseValidationData {
    static void Describe(Type<ProposeOrderValidationData>& type);

    ProposeOrderValidationData() = default;
    ProposeOrderValidationData(int customerId, Ref<QuickOrder> proposedOrder)
        : customerId(customerId), proposedOrder(std::move(proposedOrder)) {}

    int customerId = 0;
    Ref<QuickOrder> proposedOrder;
};

/// Asks for orders without a customer. The client does not send it.
struct CreateQuickOrderValidationData final : BaseValidationData {
    static void Describe(Type<CreateQuickOrderValidationData>& type);

    CreateQuickOrderValidationData() = default;
    explicit CreateQuickOrderValidationData(int amountOfOrdersToCreate)
        : amountOfOrdersToCreate(amountOfOrdersToCreate) {}

    int amountOfOrdersToCreate = 0;
};

} // namespace Velmor
