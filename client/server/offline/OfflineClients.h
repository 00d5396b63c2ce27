#pragma once

#include "client/server/ValidationWrapper.h"

namespace Velmor {

/// Nobody names an offline client, so each lives in the source file that installs it.
using OfflineInstalls = ClientInstalls<>;

/// Gives every validation wrapper its offline client.
void InstallOfflineClients();

} // namespace Velmor
