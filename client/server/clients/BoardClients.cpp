#include "client/server/clients/BoardClients.h"

#include "client/server/clients/EnvelopeClass.h"

// The operations of these interfaces are compiled here, with their table, and nowhere else.
namespace Velmor {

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
