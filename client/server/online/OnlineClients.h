#pragma once

#include "client/server/online/HTTPServiceClient.h"

namespace Velmor {

using OnlineInstalls = ClientInstalls<SharedHTTPServiceClientData>;

/// For the line that installs the online clients of a header, in the source file beside it.
template <class... TClients>
bool InstallsOnline() {
    return (OnlineInstalls::Add<typename TClients::Interface, TClients>() && ...);
}

/// Gives every validation wrapper its online client.
void InstallOnlineClients(const SharedHTTPServiceClientData& clientData);

} // namespace Velmor
