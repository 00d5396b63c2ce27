/*
 * Gives the shop's client interfaces their online classes, which rest on the shared OnlineClient
 * template, with one request added for customers.
 */
#pragma once

#include "client/server/clients/ShopClients.h"
#include "client/server/online/HTTPServiceClient.h"

namespace Velmor {

class ShopGridHttpClient final : public OnlineClient<IShopGridClient> {};

class CraftHttpClient final : public OnlineClient<ICraftClient> {};

class CustomerHttpClient final : public OnlineClient<ICustomerClient> {
public:
    // Passes just the path and the reply, with no data object.
    RequestTask GetTrustOrders(const Reply<NewTrustOrdersResponse>& success) {
        return Post("Customer/GetTrustOrders", success);
    }
};

class RelicPackHttpClient final : public OnlineClient<IRelicPackClient> {};

class BuyableHttpClient final : public OnlineClient<IBuyableClient> {};

} // namespace Velmor
