#include "client/server/online/ShopHttpClients.h"

#include "client/server/online/OnlineClients.h"

namespace Velmor {
namespace {

[[maybe_unused]] const bool s_installed[] = {
    InstallsOnline<ShopGridHttpClient>(),  InstallsOnline<CraftHttpClient>(),   InstallsOnline<CustomerHttpClient>(),
    InstallsOnline<RelicPackHttpClient>(), InstallsOnline<BuyableHttpClient>(),
};

} // namespace
} // namespace Velmor
