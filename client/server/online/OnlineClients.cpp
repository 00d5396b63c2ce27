#include "client/server/online/OnlineClients.h"

#include "client/server/online/AllianceHttpClients.h"
#include "client/server/online/BoardHttpClients.h"
#include "client/server/online/LiveOpsHttpClients.h"
#include "client/server/online/PlayerHttpClient.h"
#include "client/server/online/ProgressHttpClients.h"
#include "client/server/online/ShopHttpClients.h"

namespace Velmor {

void InstallOnlineClients(const SharedHTTPServiceClientData& clientData) {
    ValidationWrapper<IPlayerInitClient>::InitializeClient<PlayerHttpClient>(clientData);
    ValidationWrapper<ICraftClient>::InitializeClient<CraftHttpClient>(clientData);
    ValidationWrapper<IShopGridClient>::InitializeClient<ShopGridHttpClient>(clientData);
    ValidationWrapper<IAllianceClient>::InitializeClient<AllianceHttpClient>(clientData);
    ValidationWrapper<ICustomerClient>::InitializeClient<CustomerHttpClient>(clientData);
    ValidationWrapper<IMergeGridClient>::InitializeClient<MergeGridHttpClient>(clientData);
    ValidationWrapper<IHarvestClient>::InitializeClient<HarvestableHttpClient>(clientData);
    ValidationWrapper<IGridCollectibleClient>::InitializeClient<GridCollectibleHttpClient>(clientData);
    ValidationWrapper<IMansionClient>::InitializeClient<MansionHttpClient>(clientData);
    ValidationWrapper<IProductionFarmClient>::InitializeClient<ProductionFarmHttpClient>(clientData);
    ValidationWrapper<IBuyableClient>::InitializeClient<BuyableHttpClient>(clientData);
    ValidationWrapper<IMissionClient>::InitializeClient<MissionHttpClient>(clientData);
    ValidationWrapper<ITrustCharacterClient>::InitializeClient<TrustCharacterHttpClient>(clientData);
    ValidationWrapper<IChestClient>::InitializeClient<ChestHttpClient>(clientData);
    ValidationWrapper<IChallengePassClient>::InitializeClient<ChallengePassHttpClient>(clientData);
    ValidationWrapper<IDailyLiveOpsClient>::InitializeClient<DailyLiveOpsHttpClient>(clientData);
    ValidationWrapper<IMailBoxClient>::InitializeClient<MailBoxHttpClient>(clientData);
    ValidationWrapper<IRedeemCodeClient>::InitializeClient<RedeemCodeHttpClient>(clientData);
    ValidationWrapper<IAdsClient>::InitializeClient<AdsHttpClient>(clientData);
    ValidationWrapper<IMergeMarketClient>::InitializeClient<MergeMarketHttpClient>(clientData);
    ValidationWrapper<ITutorialClient>::InitializeClient<TutorialHttpClient>(clientData);
    ValidationWrapper<IGemSpeedUpClient>::InitializeClient<SpeedUpGridItemHttpClient>(clientData);
    ValidationWrapper<IFreeEnergyScratchClient>::InitializeClient<FreeEnergyScratchHttpClient>(clientData);
    ValidationWrapper<IPlayerAvatarClient>::InitializeClient<PlayerAvatarHttpClient>(clientData);
    ValidationWrapper<IRelicPackClient>::InitializeClient<RelicPackHttpClient>(clientData);
}

} // namespace Velmor
