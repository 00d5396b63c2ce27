/*
 * Turns changes to the shop, crafts, customer orders, relic pack offers and purchases into typed
 * calls of server endpoints. Every operation has a body that ends in Post, so a client that
 * supplies Serve and overrides nothing else covers all five interfaces. The type of the reply
 * decides which class the answer is parsed into, and the path is the only thing that selects the
 * server's action. No operation here takes an error reply.
 */
#pragma once

#include "client/server/clients/ServiceClient.h"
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
class IShopGridClient : public ServiceClient {
public:
    // Kept out of line so that the table and the operations are compiled in ShopClients.cpp, which
    // includes the body of EnvelopeClass::Of.
    ~IShopGridClient() override;

    // The string becomes an Endpoint by implicit conversion, with RowVersion::Raise and no
    // required members. To change either, write the Endpoint out and chain KeepingRowVersion or
    // Requiring on it. Endpoint keeps the pointer and not a copy of the text, so a path must
    // outlive the call, as a literal does.
    virtual RequestTask PlaceShopPlaceable(const Ref<AddShopPlaceableValidationData>& data,
                                           const Reply<BaseResponse>& success) {
        return Post("Shop/PlaceShopPlaceable", data, success);
    }
    virtual RequestTask RemoveShopPlaceable(const Ref<RemoveShopPlaceableValidationData>& data,
                                            const Reply<BaseResponse>& success) {
        return Post("Shop/RemoveShopPlaceable", data, success);
    }
    virtual RequestTask MoveShopPlaceable(const Ref<MoveShopPlaceableValidationData>& data,
                                          const Reply<BaseResponse>& success) {
        return Post("Shop/MoveShopPlaceable", data, success);
    }
    virtual RequestTask SetFloorSkins(const Ref<SetFloorSkinValidationData>& data, const Reply<BaseResponse>& success) {
        return Post("Shop/SetFloorSkins", data, success);
    }
    virtual RequestTask SetWallpapers(const Ref<SetWallpapersValdationData>& data, const Reply<BaseResponse>& success) {
        return Post("Shop/SetWallpapers", data, success);
    }
};

/// Starting and collecting crafts, and buying slots for them.
class ICraftClient : public ServiceClient {
public:
    ~ICraftClient() override;

    // The path lacks the word Item and starts with Shop, the prefix that the grid operations use
    // too. Paths therefore cannot be derived from the names of the interface and the method, and
    // renaming either must leave the string alone.
    virtual RequestTask StartCraftItem(const Ref<StartCraftValidationData>& data,
                                       const Reply<StartCraftServerResponse>& success) {
        return Post("Shop/StartCraft", data, success);
    }
    // Each craft operation has an answer class of its own. Changing the type of `success` here
    // would also change what the JSON is parsed into, since Post builds the envelope from
    // EnvelopeClass::Of of that same type.
    virtual RequestTask CompleteCraftItem(const Ref<CompleteCraftValidationData>& data,
                                          const Reply<CompleteCraftServerResponse>& success) {
        return Post("Shop/CompleteCraft", data, success);
    }
    virtual RequestTask UnlockNextCraftSlot(const Ref<UnlockNextCraftSlotValidationData>& data,
                                            const Reply<UnlockNextCraftSlotServerResponse>& success) {
        return Post("Shop/UnlockNextCraftSlot", data, success);
    }
};

/// Customers and their orders, trust orders and story chains.
class ICustomerClient : public ServiceClient {
public:
    ~ICustomerClient() override;

    // Post takes a record, so the bare time is wrapped in one. The clock is not read here: the
    // time sent is the one the caller passed, even if the call has to wait for its turn.
    virtual RequestTask CreateCustomers(DateTime timeNow, const Reply<CreateCustomersResponse>& success) {
        return Post("Customer/CreateCustomers", MakeRef<TimeValidationData>(timeNow), success);
    }
    // Eight operations of this interface take a GenericValidationData. The compiler cannot tell a
    // record meant for one of them from a record meant for another, so the caller must pair record
    // and operation correctly.
    virtual RequestTask CompleteOrder(const Ref<GenericValidationData>& data, const Reply<BaseResponse>& success) {
        return Post("Customer/CompleteOrder", data, success);
    }
    virtual RequestTask RejectOrder(const Ref<GenericValidationData>& data, const Reply<BaseResponse>& success) {
        return Post("Customer/RejectOrder", data, success);
    }
    // Unlike the other steps of an ordinary order, this one has its own record and its own answer
    // class.
    virtual RequestTask ProposeOrder(const Ref<ProposeOrderValidationData>& data,
                                     const Reply<ProposeOrderResponse>& success) {
        return Post("Customer/ProposeOrder", data, success);
    }
    virtual RequestTask DiscountOrder(const Ref<GenericValidationData>& data, const Reply<BaseResponse>& success) {
        return Post("Customer/DiscountOrder", data, success);
    }
    virtual RequestTask SurchargeOrder(const Ref<GenericValidationData>& data, const Reply<BaseResponse>& success) {
        return Post("Customer/SurchargeOrder", data, success);
    }
    // The path ends in Chat, not in the name of the method.
    virtual RequestTask ChatWithCustomer(const Ref<GenericValidationData>& data,
                                         const Reply<ChatWithCustomerResponse>& success) {
        return Post("Customer/Chat", data, success);
    }
    // Nothing in the call says which trust order is meant; the record that Post makes is a plain
    // BaseValidationData. RejectTrustOrder, ActivateTrustOrder and FinishStoryChain work the same
    // way.
    virtual RequestTask FinishTrustOrder(const Reply<BaseResponse>& success) {
        return Post("Customer/FinishTrustOrder", success);
    }
    virtual RequestTask CompleteTrustSubOrder(const Ref<GenericValidationData>& data,
                                              const Reply<BaseResponse>& success) {
        return Post("Customer/CompleteTrustSubOrder", data, success);
    }
    // The only trust order operation whose reply gets more than the plain envelope.
    virtual RequestTask ActivateTrustOrder(const Reply<ActivatedTrustOrderResponse>& success) {
        return Post("Customer/ActivateTrustOrder", success);
    }
    virtual RequestTask RejectTrustOrder(const Reply<BaseResponse>& success) {
        return Post("Customer/RejectTrustOrder", success);
    }
    // Starting a chain and completing a part of it need a record from the caller, while finishing
    // the chain does not.
    virtual RequestTask StartStoryChain(const Ref<GenericValidationData>& data, const Reply<BaseResponse>& success) {
        return Post("Customer/StartStoryChain", data, success);
    }
    virtual RequestTask CompleteStorySubOrder(const Ref<GenericValidationData>& data,
                                              const Reply<BaseResponse>& success) {
        return Post("Customer/CompleteStorySubOrder", data, success);
    }
    virtual RequestTask FinishStoryChain(const Reply<BaseResponse>& success) {
        return Post("Customer/FinishStoryChain", success);
    }
};

/// The offer of relic packs.
class IRelicPackClient : public ServiceClient {
public:
    ~IRelicPackClient() override;

    // The caller supplies the base record here, so it must make one even when it has nothing to
    // add.
    virtual RequestTask ShowOffer(const Ref<BaseValidationData>& data, const Reply<BaseResponse>& success) {
        return Post("RelicPack/ShowOffer", data, success);
    }
};

/// Purchases with the game's own currencies.
class IBuyableClient : public ServiceClient {
public:
    ~IBuyableClient() override;

    // All ten purchases answer with a PurchaseBuyableServerResponse, and eight of them take the
    // same BuyableValidationData. The kind of purchase is thus chosen by the operation called: a
    // record passed to the wrong one of the eight still compiles and goes to the wrong path.
    virtual RequestTask PurchaseGridItemBuyable(const Ref<BuyableValidationData>& data,
                                                const Reply<PurchaseBuyableServerResponse>& success) {
        return Post("BuyableSystem/PurchaseGridItemBuyable", data, success);
    }
    virtual RequestTask PurchaseResourceBuyable(const Ref<BuyableValidationData>& data,
                                                const Reply<PurchaseBuyableServerResponse>& success) {
        return Post("BuyableSystem/PurchaseResourceBuyable", data, success);
    }
    virtual RequestTask PurchaseShopObjectBuyable(const Ref<BuyableValidationData>& data,
                                                  const Reply<PurchaseBuyableServerResponse>& success) {
        return Post("BuyableSystem/PurchaseShopObjectBuyable", data, success);
    }
    virtual RequestTask PurchaseShopSkinBuyable(const Ref<BuyableValidationData>& data,
                                                const Reply<PurchaseBuyableServerResponse>& success) {
        return Post("BuyableSystem/PurchaseShopSkinBuyable", data, success);
    }
    // This purchase and the one for crafted item quality have record classes of their own, so a
    // plain BuyableValidationData is not accepted.
    virtual RequestTask PurchaseShopObjectUpgradeBuyable(const Ref<ShopObjectUpgradeBuyableValidationData>& data,
                                                         const Reply<PurchaseBuyableServerResponse>& success) {
        return Post("BuyableSystem/PurchaseShopObjectUpgradeBuyable", data, success);
    }
    virtual RequestTask PurchaseMergeEnergyBuyable(const Ref<BuyableValidationData>& data,
                                                   const Reply<PurchaseBuyableServerResponse>& success) {
        return Post("BuyableSystem/PurchaseMergeEnergyBuyable", data, success);
    }
    virtual RequestTask PurchaseTrustPackBuyable(const Ref<BuyableValidationData>& data,
                                                 const Reply<PurchaseBuyableServerResponse>& success) {
        return Post("BuyableSystem/PurchaseTrustPackBuyable", data, success);
    }
    virtual RequestTask PurchaseFloorTileBuyable(const Ref<BuyableValidationData>& data,
                                                 const Reply<PurchaseBuyableServerResponse>& success) {
        return Post("BuyableSystem/PurchaseFloorTileBuyable", data, success);
    }
    virtual RequestTask PurchaseAvatarCustomizationBuyable(const Ref<BuyableValidationData>& data,
                                                           const Reply<PurchaseBuyableServerResponse>& success) {
        return Post("BuyableSystem/PurchaseAvatarCustomizationBuyable", data, success);
    }
    // As an example of the whole route, Serve receives this path, the record, an envelope that
    // makes and parses PurchaseBuyableServerResponse, and a function that casts the finished
    // answer back to that class for `success`.
    virtual RequestTask PurchaseUpgradeCraftedItemQualityBuyable(
        const Ref<UpgradeCraftedItemQualityBuyableValidationData>& data,
        const Reply<PurchaseBuyableServerResponse>& success) {
        return Post("BuyableSystem/PurchaseUpgradeCraftedItemQualityBuyable", data, success);
    }
};

} // namespace Velmor
