/*
 * Passes the shared client data on to the registered online clients.
 */
#include "client/server/online/OnlineClients.h"

namespace Velmor {

void InstallOnlineClients(const SharedHTTPServiceClientData& clientData) {
    OnlineInstalls::InstallAll(clientData);
}

} // namespace Velmor
