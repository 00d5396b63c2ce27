#include "client/server/offline/OfflineClients.h"

namespace Velmor {

void InstallOfflineClients() {
    Offline::InstallMergeGridClient();
    Offline::InstallBoardFeatureClients();
    Offline::InstallShopGridClient();
    Offline::InstallShopCounterClients();
    Offline::InstallBuyableClient();
    Offline::InstallAllianceClient();
    Offline::InstallLiveOpsClients();
    Offline::InstallPlayerClients();
}

} // namespace Velmor
