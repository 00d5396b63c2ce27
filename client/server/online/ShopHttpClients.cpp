#include "client/server/online/ShopHttpClients.h"

#include "client/server/online/OnlineClients.h"

// The interfaces' tables of operations are compiled here, beside the online clients that serve them.
namespace Velmor {
namespace {

[[maybe_unused]] const bool s_installed =
    InstallsOnline<ShopGridHttpClient, CraftHttpClient, CustomerHttpClient, RelicPackHttpClient, BuyableHttpClient>();

} // namespace

IShopGridClient::~IShopGridClient() = default;
ICraftClient::~ICraftClient() = default;
ICustomerClient::~ICustomerClient() = default;
IRelicPackClient::~IRelicPackClient() = default;
IBuyableClient::~IBuyableClient() = default;

} // namespace Velmor
