#pragma once

namespace Velmor {

/// Gives every validation wrapper its offline client.
void InstallOfflineClients();

} // namespace Velmor
