/*
 * Declares the static calls with which the game tells the server about the shop, grouped by the
 * client interface that each class passes to ValidationWrapper. The reply callback can be left out
 * wherever one is taken, for callers that do not need the answer. What a method returns shows who
 * finishes the job: void methods deal with the request themselves, a PredictedRequest is left for
 * the caller to send, and a WaitForRequest is for following the request until it is answered.
 */
#pragma once

#include "client/server/ValidationWrapper.h"
#include "client/server/WaitForRequest.h"
#include "client/server/clients/ShopClients.h"

namespace Velmor {

// These types appear below only as references, so naming them is enough. The source file includes
// their definitions, because it reads their ids.
class AvatarCustomizationBuyable;
class CraftRecipe;
class CraftSlot;
class FloorTileBuyable;
class GridItemBuyable;
class MergeEnergyBuyable;
class PlacedShopObject;
class ResourceBuyable;
class ShopObjectBuyable;
class ShopObjectUpgradeBuyable;
class ShopSkinData;
class TrustPackBuyable;
class UpgradableShopObject;
class UpgradeCraftedItemQualityBuyable;

/// Changes to the shop's plan, floors and walls.
class ShopGridValidationWrapper : public ValidationWrapper<IShopGridClient> {
public:
    static void PlacePlaceable(const PlacedShopObject& placeable, const Reply<BaseResponse>& success = {});
    // The type is needed beside the tile because the tile alone does not say which kind of object
    // is to go.
    static void RemovePlaceable(Point tile, PlaceableType placeableType, const Reply<BaseResponse>& success = {});
    // Both tiles are of type Point, so the compiler cannot catch a swapped pair: the old tile
    // comes first.
    static void MovePlaceable(Point from, Point to, ShopOrientation newOrientation, PlaceableType placeableType,
                              const Reply<BaseResponse>& success = {});
    // Meant for a batch: collect the changed tiles first and call once, instead of once for each
    // tile.
    static void SetFloorSkins(const OrderedMap<int, std::vector<Point>>& skinChanges,
                              const Reply<BaseResponse>& success = {});
    static void SetWallpapers(const OrderedMap<int, std::vector<RoomWall>>& wallpaperChanges,
                              const Reply<BaseResponse>& success = {});
};

/// Starting and collecting crafts, and buying slots for them. A start and a collect are shown at once: they take the
/// prediction that shows them, run it, and send.
class CraftValidationWrapper : public ValidationWrapper<ICraftClient> {
public:
    // The prediction is a required argument while the reply is optional, so a caller has to decide
    // what the player sees before the server has answered.
    static void StartCraftItem(const CraftRecipe& recipe, const Prediction& predict,
                               const Reply<StartCraftServerResponse>& success = {});
    // The slot must still hold its id when this is called; the prediction may empty it afterwards.
    static void CompleteCraftItem(const CraftSlot& slot, const Prediction& predict,
                                  const Reply<CompleteCraftServerResponse>& success = {});
    // Unlike the two calls above there is no prediction, so the new slot should appear only once
    // the reply has delivered it.
    static void UnlockNextCraftSlot(bool isPremiumCost, const Reply<UnlockNextCraftSlotServerResponse>& success = {});
    // For code that has to wait for the server's answer. It shows nothing by itself, and it offers
    // no callback.
    static WaitForRequest<StartCraftServerResponse> WaitForCraftItem(const CraftRecipe& recipe);
};

/// Customers and their orders, trust orders and story chains. What the panel does to an order is shown at once and
/// told a moment later: those operations take the prediction, run it, and give back the request for the panel to send.
class CustomerValidationWrapper : public ValidationWrapper<ICustomerClient> {
public:
    static void CreateCustomers(DateTime timeNow, const Reply<CreateCustomersResponse>& success = {});
    // Marked nodiscard, as are the four below, because the prediction has already been handled
    // when the method returns. A caller that drops the result has nothing left with which to tell
    // the server.
    [[nodiscard]] static PredictedRequest CompleteOrder(int customerId, const Prediction& predict,
                                                        const Reply<BaseResponse>& success = {});
    [[nodiscard]] static PredictedRequest RejectOrder(int customerId, const Prediction& predict,
                                                      const Reply<BaseResponse>& success = {});
    // The order is passed as a Ref and goes into the record, so it should not be changed between
    // this call and the sending.
    [[nodiscard]] static PredictedRequest ProposeOrder(int customerId, const Ref<QuickOrder>& proposedOrder,
                                                       const Prediction& predict,
                                                       const Reply<ProposeOrderResponse>& success = {});
    [[nodiscard]] static PredictedRequest DiscountOrder(int customerId, const Prediction& predict,
                                                        const Reply<BaseResponse>& success = {});
    [[nodiscard]] static PredictedRequest SurchargeOrder(int customerId, const Prediction& predict,
                                                         const Reply<BaseResponse>& success = {});
    // From here on the calls take no prediction and return nothing; they are registered as soon as
    // they are made.
    static void ChatWithCustomer(int customerId, const Reply<ChatWithCustomerResponse>& success = {});
    static void FinishTrustOrder(const Reply<BaseResponse>& success = {});
    // The index refers to the steps within one order, so it has no meaning without the trust order
    // that is under way.
    static void CompleteTrustSubOrder(int subOrderIndex, const Reply<BaseResponse>& success = {});
    static void ActivateTrustOrder(const Reply<ActivatedTrustOrderResponse>& success = {});
    static void RejectTrustOrder(const Reply<BaseResponse>& success = {});
    // Only the start names the character. CompleteStorySubOrder and FinishStoryChain rely on the
    // chain that was started.
    static void ActivateStoryChain(int trustCharacterId, const Reply<BaseResponse>& success = {});
    static void CompleteStorySubOrder(int subOrderIndex, const Reply<BaseResponse>& success = {});
    static void FinishStoryChain(const Reply<BaseResponse>& success = {});
};

/// The offer of relic packs.
class RelicPackValidation : public ValidationWrapper<IRelicPackClient> {
public:
    static void ShowOffer(const Reply<BaseResponse>& success = {});
};

/// Purchases with the game's own currencies.
class BuyableValidationWrapper : public ValidationWrapper<IBuyableClient> {
public:
    // All purchases share one reply type, so a single handler can serve several kinds of buyable.
    static void PurchaseGridItemBuyable(const GridItemBuyable& buyable,
                                        const Reply<PurchaseBuyableServerResponse>& success = {});
    static void PurchaseResourceBuyable(const ResourceBuyable& buyable,
                                        const Reply<PurchaseBuyableServerResponse>& success = {});
    static void PurchaseShopObjectBuyable(const ShopObjectBuyable& buyable,
                                          const Reply<PurchaseBuyableServerResponse>& success = {});
    // Takes the skin instead of its buyable, which is looked up from it.
    static void PurchaseShopSkinBuyable(const ShopSkinData& skin,
                                        const Reply<PurchaseBuyableServerResponse>& success = {});
    // The object is the one to be upgraded, and it has to match the kind of upgrade that the
    // buyable stands for.
    static void PurchaseShopObjectUpgradeBuyable(const ShopObjectUpgradeBuyable& buyable,
                                                 const UpgradableShopObject& shopObject,
                                                 const Reply<PurchaseBuyableServerResponse>& success = {});
    static void PurchaseMergeEnergyBuyable(const MergeEnergyBuyable& buyable,
                                           const Reply<PurchaseBuyableServerResponse>& success = {});
    static void PurchaseTrustPackBuyable(const TrustPackBuyable& buyable,
                                         const Reply<PurchaseBuyableServerResponse>& success = {});
    static void PurchaseFloorTileBuyable(const FloorTileBuyable& buyable,
                                         const Reply<PurchaseBuyableServerResponse>& success = {});
    static void PurchaseAvatarPartBuyable(const AvatarCustomizationBuyable& buyable,
                                          const Reply<PurchaseBuyableServerResponse>& success = {});
    // The item is the one just crafted, passed with its amount, so the caller must hold on to it
    // until the player has decided.
    static void PurchaseUpgradeCraftedItemBuyable(const UpgradeCraftedItemQualityBuyable& buyable,
                                                  const CraftedItemAmount& recentlyCraftedItem,
                                                  const Reply<PurchaseBuyableServerResponse>& success = {});
};

} // namespace Velmor
