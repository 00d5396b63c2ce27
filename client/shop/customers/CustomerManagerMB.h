#pragma once

#include "platform/scene/Component.h"

namespace Velmor {

class ShopGridManagerMB;

/// The director of the shop's customers. For now it only takes part in the shop's start-up: it hears when edit mode
/// opens and closes, and it has no answer of the server to wait for.
class CustomerManagerMB final : public Component {
public:
    static void Describe(Type<CustomerManagerMB>& type);

    void Setup(Handle<ShopGridManagerMB> shopGridManager);
    /// Whether the answer that brings new customers is still out.
    bool WaitingForServer() const { return m_waitingForServer; }
    /// Shows the customers that the save already has.
    void SpawnActiveBaseCustomers() {}
    /// Closes the customer panel if it is open. The shop has no panel yet, so there is nothing to close.
    static void HideCustomerCanvas(bool /*animate*/) {}

private:
    void OnEditingStateChanged(bool isEditing);

    Handle<ShopGridManagerMB> m_shopGridManager;
    bool m_waitingForServer = false;
    bool m_isEditing = false;
};

} // namespace Velmor
