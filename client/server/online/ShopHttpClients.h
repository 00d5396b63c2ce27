#pragma once

#include "client/server/clients/ShopClients.h"
#include "client/server/online/HTTPServiceClient.h"

namespace Velmor {

class ShopGridHttpClient final : public HTTPServiceClient, public IShopGridClient {
public:
    RequestTask PlaceShopPlaceable(const Ref<AddShopPlaceableValidationData>& data,
                                   const Reply<BaseResponse>& success) override {
        return Post("Shop/PlaceShopPlaceable", data, success);
    }
    RequestTask RemoveShopPlaceable(const Ref<RemoveShopPlaceableValidationData>& data,
                                    const Reply<BaseResponse>& success) override {
        return Post("Shop/RemoveShopPlaceable", data, success);
    }
    RequestTask MoveShopPlaceable(const Ref<MoveShopPlaceableValidationData>& data,
                                  const Reply<BaseResponse>& success) override {
        return Post("Shop/MoveShopPlaceable", data, success);
    }
    RequestTask SetFloorSkins(const Ref<SetFloorSkinValidationData>& data,
                              const Reply<BaseResponse>& success) override {
        return Post("Shop/SetFloorSkins", data, success);
    }
    RequestTask SetWallpapers(const Ref<SetWallpapersValdationData>& data,
                              const Reply<BaseResponse>& success) override {
        return Post("Shop/SetWallpapers", data, success);
    }
};

class CraftHttpClient final : public HTTPServiceClient, public ICraftClient {
public:
    RequestTask StartCraftItem(const Ref<StartCraftValidationData>& data,
                               const Reply<StartCraftServerResponse>& success) override {
        return Post("Shop/StartCraft", data, success);
    }
    RequestTask CompleteCraftItem(const Ref<CompleteCraftValidationData>& data,
                                  const Reply<CompleteCraftServerResponse>& success) override {
        return Post("Shop/CompleteCraft", data, success);
    }
    RequestTask UnlockNextCraftSlot(const Ref<UnlockNextCraftSlotValidationData>& data,
                                    const Reply<UnlockNextCraftSlotServerResponse>& success) override {
        return Post("Shop/UnlockNextCraftSlot", data, success);
    }
};

class CustomerHttpClient final : public HTTPServiceClient, public ICustomerClient {
public:
    RequestTask CreateCustomers(DateTime timeNow, const Reply<CreateCustomersResponse>& success) override {
        return Post("Customer/CreateCustomers", MakeRef<TimeValidationData>(timeNow), success);
    }
    RequestTask CompleteOrder(const Ref<GenericValidationData>& data, const Reply<BaseResponse>& success) override {
        return Post("Customer/CompleteOrder", data, success);
    }
    RequestTask RejectOrder(const Ref<GenericValidationData>& data, const Reply<BaseResponse>& success) override {
        return Post("Customer/RejectOrder", data, success);
    }
    RequestTask ProposeOrder(const Ref<ProposeOrderValidationData>& data,
                             const Reply<ProposeOrderResponse>& success) override {
        return Post("Customer/ProposeOrder", data, success);
    }
    RequestTask DiscountOrder(const Ref<GenericValidationData>& data, const Reply<BaseResponse>& success) override {
        return Post("Customer/DiscountOrder", data, success);
    }
    RequestTask SurchargeOrder(const Ref<GenericValidationData>& data, const Reply<BaseResponse>& success) override {
        return Post("Customer/SurchargeOrder", data, success);
    }
    RequestTask ChatWithCustomer(const Ref<GenericValidationData>& data,
                                 const Reply<ChatWithCustomerResponse>& success) override {
        return Post("Customer/Chat", data, success);
    }
    RequestTask FinishTrustOrder(const Reply<BaseResponse>& success) override {
        return Post("Customer/FinishTrustOrder", success);
    }
    RequestTask CompleteTrustSubOrder(const Ref<GenericValidationData>& data,
                                      const Reply<BaseResponse>& success) override {
        return Post("Customer/CompleteTrustSubOrder", data, success);
    }
    RequestTask ActivateTrustOrder(const Reply<ActivatedTrustOrderResponse>& success) override {
        return Post("Customer/ActivateTrustOrder", success);
    }
    RequestTask RejectTrustOrder(const Reply<BaseResponse>& success) override {
        return Post("Customer/RejectTrustOrder", success);
    }
    RequestTask StartStoryChain(const Ref<GenericValidationData>& data, const Reply<BaseResponse>& success) override {
        return Post("Customer/StartStoryChain", data, success);
    }
    RequestTask CompleteStorySubOrder(const Ref<GenericValidationData>& data,
                                      const Reply<BaseResponse>& success) override {
        return Post("Customer/CompleteStorySubOrder", data, success);
    }
    RequestTask FinishStoryChain(const Reply<BaseResponse>& success) override {
        return Post("Customer/FinishStoryChain", success);
    }
    RequestTask GetTrustOrders(const Reply<NewTrustOrdersResponse>& success) {
        return Post("Customer/GetTrustOrders", success);
    }
};

class RelicPackHttpClient final : public HTTPServiceClient, public IRelicPackClient {
public:
    RequestTask ShowOffer(const Ref<BaseValidationData>& data, const Reply<BaseResponse>& success) override {
        return Post("RelicPack/ShowOffer", data, success);
    }
};

class BuyableHttpClient final : public HTTPServiceClient, public IBuyableClient {
public:
    RequestTask PurchaseGridItemBuyable(const Ref<BuyableValidationData>& data,
                                        const Reply<PurchaseBuyableServerResponse>& success) override {
        return Post("BuyableSystem/PurchaseGridItemBuyable", data, success);
    }
    RequestTask PurchaseResourceBuyable(const Ref<BuyableValidationData>& data,
                                        const Reply<PurchaseBuyableServerResponse>& success) override {
        return Post("BuyableSystem/PurchaseResourceBuyable", data, success);
    }
    RequestTask PurchaseShopObjectBuyable(const Ref<BuyableValidationData>& data,
                                          const Reply<PurchaseBuyableServerResponse>& success) override {
        return Post("BuyableSystem/PurchaseShopObjectBuyable", data, success);
    }
    RequestTask PurchaseShopSkinBuyable(const Ref<BuyableValidationData>& data,
                                        const Reply<PurchaseBuyableServerResponse>& success) override {
        return Post("BuyableSystem/PurchaseShopSkinBuyable", data, success);
    }
    RequestTask PurchaseShopObjectUpgradeBuyable(const Ref<ShopObjectUpgradeBuyableValidationData>& data,
                                                 const Reply<PurchaseBuyableServerResponse>& success) override {
        return Post("BuyableSystem/PurchaseShopObjectUpgradeBuyable", data, success);
    }
    RequestTask PurchaseMergeEnergyBuyable(const Ref<BuyableValidationData>& data,
                                           const Reply<PurchaseBuyableServerResponse>& success) override {
        return Post("BuyableSystem/PurchaseMergeEnergyBuyable", data, success);
    }
    RequestTask PurchaseTrustPackBuyable(const Ref<BuyableValidationData>& data,
                                         const Reply<PurchaseBuyableServerResponse>& success) override {
        return Post("BuyableSystem/PurchaseTrustPackBuyable", data, success);
    }
    RequestTask PurchaseFloorTileBuyable(const Ref<BuyableValidationData>& data,
                                         const Reply<PurchaseBuyableServerResponse>& success) override {
        return Post("BuyableSystem/PurchaseFloorTileBuyable", data, success);
    }
    RequestTask PurchaseAvatarCustomizationBuyable(const Ref<BuyableValidationData>& data,
                                                   const Reply<PurchaseBuyableServerResponse>& success) override {
        return Post("BuyableSystem/PurchaseAvatarCustomizationBuyable", data, success);
    }
    RequestTask PurchaseUpgradeCraftedItemQualityBuyable(
        const Ref<UpgradeCraftedItemQualityBuyableValidationData>& data,
        const Reply<PurchaseBuyableServerResponse>& success) override {
        return Post("BuyableSystem/PurchaseUpgradeCraftedItemQualityBuyable", data, success);
    }
};

} // namespace Velmor
