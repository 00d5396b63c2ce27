#pragma once

#include "client/server/online/HTTPServiceClient.h"

namespace Velmor {

using OnlineInstalls = ClientInstalls<SharedHTTPServiceClientData>;

/// For the line that installs an online client, in the source file beside its header.
template <class TClient>
bool InstallsOnline() {
    return OnlineInstalls::Add<typename TClient::Interface, TClient>();
}

/// Gives every validation wrapper its online client.
void InstallOnlineClients(const SharedHTTPServiceClientData& clientData);

} // namespace Velmor
