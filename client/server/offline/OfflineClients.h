#pragma once

namespace Velmor {

/// Gives every validation wrapper its offline client.
void InstallOfflineClients();

// Nobody names an offline client, so each lives in the source file that installs it.
namespace Offline {

void InstallMergeGridClient();
void InstallBoardFeatureClients();
void InstallShopGridClient();
void InstallShopCounterClients();
void InstallBuyableClient();
void InstallAllianceClient();
void InstallLiveOpsClients();
void InstallPlayerClients();

} // namespace Offline
} // namespace Velmor
