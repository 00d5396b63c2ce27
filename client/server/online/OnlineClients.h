#pragma once

#include "client/server/online/HTTPServiceClient.h"

namespace Velmor {

/// Gives every validation wrapper its online client.
void InstallOnlineClients(const SharedHTTPServiceClientData& clientData);

} // namespace Velmor
