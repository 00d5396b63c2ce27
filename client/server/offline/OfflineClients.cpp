#include "client/server/offline/OfflineClients.h"

#include "client/server/ValidationWrapper.h"
#include "client/server/offline/PlayerInitializationMockClient.h"

namespace Velmor {

void InstallOfflineClients() {
    ValidationWrapper<IPlayerInitClient>::InitializeClient<PlayerInitializationMockClient>();
}

} // namespace Velmor
