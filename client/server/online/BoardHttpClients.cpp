#include "client/server/online/BoardHttpClients.h"

#include "client/server/online/OnlineClients.h"

namespace Velmor {
namespace {

[[maybe_unused]] const bool s_installed[] = {
    InstallsOnline<MergeGridHttpClient>(),       InstallsOnline<GridCollectibleHttpClient>(),
    InstallsOnline<HarvestableHttpClient>(),     InstallsOnline<ProductionFarmHttpClient>(),
    InstallsOnline<MansionHttpClient>(),         InstallsOnline<ChestHttpClient>(),
    InstallsOnline<TrustCharacterHttpClient>(),  InstallsOnline<FreeEnergyScratchHttpClient>(),
    InstallsOnline<SpeedUpGridItemHttpClient>(), InstallsOnline<MergeMarketHttpClient>(),
};

} // namespace
} // namespace Velmor
