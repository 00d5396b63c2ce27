/*
 * Joins each interface of the board features to OnlineClient, whose Serve posts the operations
 * that the interface declares as endpoints. That is why the class bodies are empty, except where
 * an operation is written out by hand.
 */
#pragma once

#include "client/server/clients/BoardClients.h"
#include "client/server/online/HTTPServiceClient.h"

namespace Velmor {

class MergeGridHttpClient final : public OnlineClient<IMergeGridClient> {};

class GridCollectibleHttpClient final : public OnlineClient<IGridCollectibleClient> {};

class HarvestableHttpClient final : public OnlineClient<IHarvestClient> {};

class ProductionFarmHttpClient final : public OnlineClient<IProductionFarmClient> {};

class MansionHttpClient final : public OnlineClient<IMansionClient> {};

class ChestHttpClient final : public OnlineClient<IChestClient> {};

class TrustCharacterHttpClient final : public OnlineClient<ITrustCharacterClient> {};

class FreeEnergyScratchHttpClient final : public OnlineClient<IFreeEnergyScratchClient> {
public:
    // `Post` is here the interface's own, which OnlineClient names in a using-declaration and so
    // puts before that of HTTPServiceClient.
    RequestTask RefreshStates(const Ref<BaseValidationData>& data, const Reply<BaseResponse>& success) {
        return Post("FreeEnergyScratch/RefreshStates", data, success);
    }
};

class SpeedUpGridItemHttpClient final : public OnlineClient<IGemSpeedUpClient> {};

class MergeMarketHttpClient final : public OnlineClient<IMergeMarketClient> {};

} // namespace Velmor
