#pragma once

#include "client/server/RequestCallback.h"
#include "engine/protocol/BaseResponse.h"
#include "engine/protocol/BaseValidationData.h"
#include "engine/protocol/requests/BuyableRequests.h"
#include "engine/protocol/requests/CommonRequests.h"
#include "engine/protocol/requests/CraftRequests.h"
#include "engine/protocol/requests/CustomerRequests.h"
#include "engine/protocol/requests/ShopRequests.h"
#include "engine/protocol/responses/BuyableResponses.h"
#include "engine/protocol/responses/CraftResponses.h"
#include "engine/protocol/responses/CustomerResponses.h"

namespace Velmor {

/// Changes to the shop's plan, floors and walls.
class IShopGridClient {
public:
    virtual ~IShopGridClient() = default;

    virtual RequestTask PlaceShopPlaceable(const Ref<AddShopPlaceableValidationData>& data,
                                           const Reply<BaseResponse>& success) = 0;
    virtual RequestTask RemoveShopPlaceable(const Ref<RemoveShopPlaceableValidationData>& data,
                                            const Reply<BaseResponse>& success) = 0;
    virtual RequestTask MoveShopPlaceable(const Ref<MoveShopPlaceableValidationData>& data,
                                          const Reply<BaseResponse>& success) = 0;
    virtual RequestTask SetFloorSkins(const Ref<SetFloorSkinValidationData>& data,
                                      const Reply<BaseResponse>& success) = 0;
    virtual RequestTask SetWallpapers(const Ref<SetWallpapersValdationData>& data,
                                      const Reply<BaseResponse>& success) = 0;
};

/// Starting and collecting crafts, and buying slots for them.
class ICraftClient {
public:
    virtual ~ICraftClient() = default;

    virtual RequestTask StartCraftItem(const Ref<StartCraftValidationData>& data,
                                       const Reply<StartCraftServerResponse>& success) = 0;
    virtual RequestTask CompleteCraftItem(const Ref<CompleteCraftValidationData>& data,
                                          const Reply<CompleteCraftServerResponse>& success) = 0;
    virtual RequestTask UnlockNextCraftSlot(const Ref<UnlockNextCraftSlotValidationData>& data,
                                            const Reply<UnlockNextCraftSlotServerResponse>& success) = 0;
};

/// Customers and their orders, trust orders and story chains.
class ICustomerClient {
public:
    virtual ~ICustomerClient() = default;

    virtual RequestTask CreateCustomers(DateTime timeNow, const Reply<CreateCustomersResponse>& success) = 0;
    virtual RequestTask CompleteOrder(const Ref<GenericValidationData>& data, const Reply<BaseResponse>& success) = 0;
    virtual RequestTask RejectOrder(const Ref<GenericValidationData>& data, const Reply<BaseResponse>& success) = 0;
    virtual RequestTask ProposeOrder(const Ref<ProposeOrderValidationData>& data,
                                     const Reply<ProposeOrderResponse>& success) = 0;
    virtual RequestTask DiscountOrder(const Ref<GenericValidationData>& data, const Reply<BaseResponse>& success) = 0;
    virtual RequestTask SurchargeOrder(const Ref<GenericValidationData>& data, const Reply<BaseResponse>& success) = 0;
    virtual RequestTask ChatWithCustomer(const Ref<GenericValidationData>& data,
                                         const Reply<ChatWithCustomerResponse>& success) = 0;
    virtual RequestTask FinishTrustOrder(const Reply<BaseResponse>& success) = 0;
    virtual RequestTask CompleteTrustSubOrder(const Ref<GenericValidationData>& data,
                                              const Reply<BaseResponse>& success) = 0;
    virtual RequestTask ActivateTrustOrder(const Reply<ActivatedTrustOrderResponse>& success) = 0;
    virtual RequestTask RejectTrustOrder(const Reply<BaseResponse>& success) = 0;
    virtual RequestTask StartStoryChain(const Ref<GenericValidationData>& data, const Reply<BaseResponse>& success) = 0;
    virtual RequestTask CompleteStorySubOrder(const Ref<GenericValidationData>& data,
                                              const Reply<BaseResponse>& success) = 0;
    virtual RequestTask FinishStoryChain(const Reply<BaseResponse>& success) = 0;
};

/// The offer of relic packs.
class IRelicPackClient {
public:
    virtual ~IRelicPackClient() = default;

    virtual RequestTask ShowOffer(const Ref<BaseValidationData>& data, const Reply<BaseResponse>& success) = 0;
};

/// Purchases with the game's own currencies.
class IBuyableClient {
public:
    virtual ~IBuyableClient() = default;

    virtual RequestTask PurchaseGridItemBuyable(const Ref<BuyableValidationData>& data,
                                                const Reply<PurchaseBuyableServerResponse>& success) = 0;
    virtual RequestTask PurchaseResourceBuyable(const Ref<BuyableValidationData>& data,
                                                const Reply<PurchaseBuyableServerResponse>& success) = 0;
    virtual RequestTask PurchaseShopObjectBuyable(const Ref<BuyableValidationData>& data,
                                                  const Reply<PurchaseBuyableServerResponse>& success) = 0;
    virtual RequestTask PurchaseShopSkinBuyable(const Ref<BuyableValidationData>& data,
                                                const Reply<PurchaseBuyableServerResponse>& success) = 0;
    virtual RequestTask PurchaseShopObjectUpgradeBuyable(const Ref<ShopObjectUpgradeBuyableValidationData>& data,
                                                         const Reply<PurchaseBuyableServerResponse>& success) = 0;
    virtual RequestTask PurchaseMergeEnergyBuyable(const Ref<BuyableValidationData>& data,
                                                   const Reply<PurchaseBuyableServerResponse>& success) = 0;
    virtual RequestTask PurchaseTrustPackBuyable(const Ref<BuyableValidationData>& data,
                                                 const Reply<PurchaseBuyableServerResponse>& success) = 0;
    virtual RequestTask PurchaseFloorTileBuyable(const Ref<BuyableValidationData>& data,
                                                 const Reply<PurchaseBuyableServerResponse>& success) = 0;
    virtual RequestTask PurchaseAvatarCustomizationBuyable(const Ref<BuyableValidationData>& data,
                                                           const Reply<PurchaseBuyableServerResponse>& success) = 0;
    virtual RequestTask PurchaseUpgradeCraftedItemQualityBuyable(
        const Ref<UpgradeCraftedItemQualityBuyableValidationData>& data,
        const Reply<PurchaseBuyableServerResponse>& success) = 0;
};

} // namespace Velmor
