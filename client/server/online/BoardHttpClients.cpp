/*
 * Registers the online clients of the board features during static initialisation and holds the
 * destructors of their interfaces.
 */
#include "client/server/online/BoardHttpClients.h"

#include "client/server/online/OnlineClients.h"

// The interfaces' tables of operations are compiled here, beside the online clients that serve them.
namespace Velmor {
namespace {

// The initialiser runs for its effect; the value itself is not read. The fold in InstallsOnline
// stops at the first Add that returns false, which would leave the clients after it unregistered.
[[maybe_unused]] const bool s_installed =
    InstallsOnline<MergeGridHttpClient, GridCollectibleHttpClient, HarvestableHttpClient, ProductionFarmHttpClient,
                   MansionHttpClient, ChestHttpClient, TrustCharacterHttpClient, FreeEnergyScratchHttpClient,
                   SpeedUpGridItemHttpClient, MergeMarketHttpClient>();

} // namespace

// These destructors are declared in the interfaces without a body, so an interface without its
// line here would fail to link.
IMergeGridClient::~IMergeGridClient() = default;
IGridCollectibleClient::~IGridCollectibleClient() = default;
IHarvestClient::~IHarvestClient() = default;
IProductionFarmClient::~IProductionFarmClient() = default;
IMansionClient::~IMansionClient() = default;
IChestClient::~IChestClient() = default;
ITrustCharacterClient::~ITrustCharacterClient() = default;
IFreeEnergyScratchClient::~IFreeEnergyScratchClient() = default;
IGemSpeedUpClient::~IGemSpeedUpClient() = default;
IMergeMarketClient::~IMergeMarketClient() = default;

} // namespace Velmor
