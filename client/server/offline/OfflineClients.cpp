/*
 * Puts the registered offline clients in place with one call.
 */
#include "client/server/offline/OfflineClients.h"

namespace Velmor {

void InstallOfflineClients() {
    OfflineInstalls::InstallAll();
}

} // namespace Velmor
