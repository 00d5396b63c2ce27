/*
 * Asking can itself end the wait: the flag drops once no request of any kind is ongoing.
 */
#include "client/shop/menus/PurchaseInFlight.h"

#include "client/server/ValidationRequestCallbackHandler.h"

namespace Velmor {

bool PurchaseInFlight::IsOut() {
    if (m_sent && !ValidationRequestCallbackHandler::Instance()->OnGoingRequests()) {
        m_sent = false;
    }
    return m_sent;
}

} // namespace Velmor
