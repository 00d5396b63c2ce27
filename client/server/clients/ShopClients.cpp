#include "client/server/clients/ShopClients.h"

#include "client/server/clients/EnvelopeClass.h"

// The operations of these interfaces are compiled here, with their table, and nowhere else.
namespace Velmor {

IShopGridClient::~IShopGridClient() = default;
ICraftClient::~ICraftClient() = default;
ICustomerClient::~ICustomerClient() = default;
IRelicPackClient::~IRelicPackClient() = default;
IBuyableClient::~IBuyableClient() = default;

} // namespace Velmor
