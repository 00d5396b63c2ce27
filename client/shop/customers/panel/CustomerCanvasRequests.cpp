// The customer panel's requests, held back a moment so that those of several customers reach the server in turn.
#include "client/shop/customers/BaseCustomerMB.h"
#include "client/shop/customers/panel/CustomerCanvas.h"

namespace Velmor {
namespace {

constexpr float SendDelaySeconds = 0.1f;

} // namespace

void CustomerCanvas::StartWaitingToCallServer(Handle<Velmor::BaseCustomerMB> customerMB,
                                              std::function<void()> callback) {
    customerMB->WaitingToCallServer = true;
    m_pendingRequests.push_back({customerMB, std::move(callback)});
    StartRoutine(WaitForOtherBaseCustomersBeforeExecuting(customerMB));
}

Routine CustomerCanvas::WaitForOtherBaseCustomersBeforeExecuting(Handle<Velmor::BaseCustomerMB> customerMB) {
    co_await Seconds(SendDelaySeconds);
    const auto pending = std::ranges::find(m_pendingRequests, customerMB, &PendingRequest::customer);
    if (pending == m_pendingRequests.end()) {
        co_return;
    }
    const std::function<void()> send = std::move(pending->send);
    m_pendingRequests.erase(pending);
    if (customerMB) {
        customerMB->WaitingToCallServer = false;
    }
    send();
}

void CustomerCanvas::SendPendingRequests() {
    // The save already holds what these requests tell, so the server must hear of them although the panel goes.
    for (PendingRequest& pending : std::exchange(m_pendingRequests, {})) {
        if (pending.customer) {
            pending.customer->WaitingToCallServer = false;
        }
        pending.send();
    }
}

} // namespace Velmor
