/*
 * Turns actions in the shop into server requests, by three routes. Plain calls build a record and
 * register the request straight away. Craft starts and collects go through PredictThenSend, which
 * gets the prediction together with a callback that registers the request. Five customer
 * operations go through PredictForLater and return a PredictedRequest, so that nothing is
 * registered until the caller sends it. In both predicted routes the record is built before the
 * prediction is handed over, so the ids in it are read before the local state changes.
 */
#include "client/server/wrappers/ShopValidation.h"

#include "engine/data/buyables/AvatarCustomizationBuyable.h"
#include "engine/data/buyables/BoardBuyables.h"
#include "engine/data/buyables/OfferBuyables.h"
#include "engine/data/buyables/ShopBuyables.h"
#include "engine/data/resources/CraftRecipe.h"
#include "engine/data/shop/ShopSkinData.h"
#include "engine/state/craft/CraftSlot.h"
#include "engine/state/shop/FurnitureInventory.h"
#include "engine/state/shop/PlacedShopObject.h"

namespace Velmor {

// The object must already have its final tile and orientation, since both are read from it here.
void ShopGridValidationWrapper::PlacePlaceable(const PlacedShopObject& placeable, const Reply<BaseResponse>& success) {
    const auto data = MakeRef<AddShopPlaceableValidationData>(placeable.BasePlaceableId, placeable.Position(),
                                                              placeable.Orientation(), placeable.GetPlaceableType());
    Register(Client().PlaceShopPlaceable(data, success));
}

// No object is needed, only the tile and the type, so this can still be called once the object
// itself has left the local grid.
void ShopGridValidationWrapper::RemovePlaceable(Point tile, PlaceableType placeableType,
                                                const Reply<BaseResponse>& success) {
    Register(Client().RemoveShopPlaceable(MakeRef<RemoveShopPlaceableValidationData>(tile, placeableType), success));
}

// The origin has to be passed separately because the object is not sent. For a move from (2,3) to
// (5,3) the caller must note (2,3) before it changes its own grid.
void ShopGridValidationWrapper::MovePlaceable(Point from, Point to, ShopOrientation newOrientation,
                                              PlaceableType placeableType, const Reply<BaseResponse>& success) {
    const auto data = MakeRef<MoveShopPlaceableValidationData>(from, to, newOrientation, placeableType);
    Register(Client().MoveShopPlaceable(data, success));
}

// One request carries the whole batch, grouped by the integer key. The map {7: [(0,0), (0,1)], 9:
// [(4,2)]} reports three tiles under two keys in a single call.
void ShopGridValidationWrapper::SetFloorSkins(const OrderedMap<int, std::vector<Point>>& skinChanges,
                                              const Reply<BaseResponse>& success) {
    Register(Client().SetFloorSkins(MakeRef<SetFloorSkinValidationData>(skinChanges), success));
}

// Grouped like the floor skins, but the lists name walls instead of tiles.
void ShopGridValidationWrapper::SetWallpapers(const OrderedMap<int, std::vector<RoomWall>>& wallpaperChanges,
                                              const Reply<BaseResponse>& success) {
    Register(Client().SetWallpapers(MakeRef<SetWallpapersValdationData>(wallpaperChanges), success));
}

void CraftValidationWrapper::StartCraftItem(const CraftRecipe& recipe, const Prediction& predict,
                                            const Reply<StartCraftServerResponse>& success) {
    const auto data = MakeRef<StartCraftValidationData>(recipe.Id);
    // The callback captures by reference, which holds only as long as PredictThenSend runs it
    // before returning. Should it ever be stored for later, data and success must be captured by
    // value, as the customer operations do.
    PredictThenSend(predict, [&] { Register(Client().StartCraftItem(data, success)); });
}

void CraftValidationWrapper::CompleteCraftItem(const CraftSlot& slot, const Prediction& predict,
                                               const Reply<CompleteCraftServerResponse>& success) {
    // The slot's id is taken before the prediction runs, because collecting changes the slot that
    // the reference points to.
    const auto data = MakeRef<CompleteCraftValidationData>(slot.Id);
    PredictThenSend(predict, [&] { Register(Client().CompleteCraftItem(data, success)); });
}

// The request does not say which slot is meant, only how it is paid for. The slot that was
// unlocked comes back in the reply.
void CraftValidationWrapper::UnlockNextCraftSlot(bool isPremiumCost,
                                                 const Reply<UnlockNextCraftSlotServerResponse>& success) {
    Register(Client().UnlockNextCraftSlot(MakeRef<UnlockNextCraftSlotValidationData>(isPremiumCost), success));
}

// Sends the same record as StartCraftItem but skips both the prediction and Register. The reply
// callback is left empty because the caller follows the request through the returned object
// instead.
WaitForRequest<StartCraftServerResponse> CraftValidationWrapper::WaitForCraftItem(const CraftRecipe& recipe) {
    return WaitForRequest<StartCraftServerResponse>(
        Client().StartCraftItem(MakeRef<StartCraftValidationData>(recipe.Id), {}));
}

// The caller supplies the time, and it goes to the client as it is, without a record around it.
void CustomerValidationWrapper::CreateCustomers(DateTime timeNow, const Reply<CreateCustomersResponse>& success) {
    Register(Client().CreateCustomers(timeNow, success));
}

PredictedRequest CustomerValidationWrapper::CompleteOrder(int customerId, const Prediction& predict,
                                                          const Reply<BaseResponse>& success) {
    const auto data = MakeRef<GenericValidationData>(customerId);
    // Record and reply are captured by value because the callback runs after this method has
    // returned, when references to its locals and parameters would dangle. Register sits inside
    // the callback, so the request joins the others at the moment of sending and not at the moment
    // of the prediction.
    return PredictForLater(predict, [data, success] { Register(Client().CompleteOrder(data, success)); });
}

// The record is the same as for a completed order; the client operation alone tells the server
// which of the two happened.
PredictedRequest CustomerValidationWrapper::RejectOrder(int customerId, const Prediction& predict,
                                                        const Reply<BaseResponse>& success) {
    const auto data = MakeRef<GenericValidationData>(customerId);
    return PredictForLater(predict, [data, success] { Register(Client().RejectOrder(data, success)); });
}

// Needs a record of its own, since the proposed order must travel with the customer's id. The
// reply has its own type too, so the callback can read the server's answer to the proposal.
PredictedRequest CustomerValidationWrapper::ProposeOrder(int customerId, const Ref<QuickOrder>& proposedOrder,
                                                         const Prediction& predict,
                                                         const Reply<ProposeOrderResponse>& success) {
    const auto data = MakeRef<ProposeOrderValidationData>(customerId, proposedOrder);
    return PredictForLater(predict, [data, success] { Register(Client().ProposeOrder(data, success)); });
}

// No amount is sent: the request says that the order was discounted, not by how much. A prediction
// that shows a new price has to work it out on its own.
PredictedRequest CustomerValidationWrapper::DiscountOrder(int customerId, const Prediction& predict,
                                                          const Reply<BaseResponse>& success) {
    const auto data = MakeRef<GenericValidationData>(customerId);
    return PredictForLater(predict, [data, success] { Register(Client().DiscountOrder(data, success)); });
}

// Mirrors DiscountOrder, again with the customer's id as the only content.
PredictedRequest CustomerValidationWrapper::SurchargeOrder(int customerId, const Prediction& predict,
                                                           const Reply<BaseResponse>& success) {
    const auto data = MakeRef<GenericValidationData>(customerId);
    return PredictForLater(predict, [data, success] { Register(Client().SurchargeOrder(data, success)); });
}

// Registered at once and without a prediction, so whatever depends on the answer belongs in the
// callback.
void CustomerValidationWrapper::ChatWithCustomer(int customerId, const Reply<ChatWithCustomerResponse>& success) {
    Register(Client().ChatWithCustomer(MakeRef<GenericValidationData>(customerId), success));
}

// Carries no id, unlike the customer orders. The steps of a trust order are told apart by index in
// CompleteTrustSubOrder.
void CustomerValidationWrapper::FinishTrustOrder(const Reply<BaseResponse>& success) {
    Register(Client().FinishTrustOrder(success));
}

// The number in the generic record is the index of the step here, not a customer's id. The record
// does not mark the difference, so a mixed-up argument would still compile.
void CustomerValidationWrapper::CompleteTrustSubOrder(int subOrderIndex, const Reply<BaseResponse>& success) {
    Register(Client().CompleteTrustSubOrder(MakeRef<GenericValidationData>(subOrderIndex), success));
}

void CustomerValidationWrapper::ActivateTrustOrder(const Reply<ActivatedTrustOrderResponse>& success) {
    Register(Client().ActivateTrustOrder(success));
}

void CustomerValidationWrapper::RejectTrustOrder(const Reply<BaseResponse>& success) {
    Register(Client().RejectTrustOrder(success));
}

// Calls StartStoryChain on the client; the two names mean the same request. The character's id is
// sent only here, while the later steps and the finish do without it.
void CustomerValidationWrapper::ActivateStoryChain(int trustCharacterId, const Reply<BaseResponse>& success) {
    Register(Client().StartStoryChain(MakeRef<GenericValidationData>(trustCharacterId), success));
}

// Uses an index like its trust counterpart, but goes to a separate operation, so the two kinds of
// step must not be swapped.
void CustomerValidationWrapper::CompleteStorySubOrder(int subOrderIndex, const Reply<BaseResponse>& success) {
    Register(Client().CompleteStorySubOrder(MakeRef<GenericValidationData>(subOrderIndex), success));
}

void CustomerValidationWrapper::FinishStoryChain(const Reply<BaseResponse>& success) {
    Register(Client().FinishStoryChain(success));
}

// There is nothing to tell beyond the event itself, so the record is a bare BaseValidationData.
void RelicPackValidation::ShowOffer(const Reply<BaseResponse>& success) {
    Register(Client().ShowOffer(MakeRef<BaseValidationData>(), success));
}

// The purchases below follow one pattern: the buyable's id goes out, and neither price nor
// contents are sent. Each kind has its own client operation, so the id is read in the context of
// that kind.
void BuyableValidationWrapper::PurchaseGridItemBuyable(const GridItemBuyable& buyable,
                                                       const Reply<PurchaseBuyableServerResponse>& success) {
    Register(Client().PurchaseGridItemBuyable(MakeRef<BuyableValidationData>(buyable.Id), success));
}

void BuyableValidationWrapper::PurchaseResourceBuyable(const ResourceBuyable& buyable,
                                                       const Reply<PurchaseBuyableServerResponse>& success) {
    Register(Client().PurchaseResourceBuyable(MakeRef<BuyableValidationData>(buyable.Id), success));
}

void BuyableValidationWrapper::PurchaseShopObjectBuyable(const ShopObjectBuyable& buyable,
                                                         const Reply<PurchaseBuyableServerResponse>& success) {
    Register(Client().PurchaseShopObjectBuyable(MakeRef<BuyableValidationData>(buyable.Id), success));
}

// The id comes from the buyable attached to the skin and not from the skin itself, so the skin
// must have a buyable.
void BuyableValidationWrapper::PurchaseShopSkinBuyable(const ShopSkinData& skin,
                                                       const Reply<PurchaseBuyableServerResponse>& success) {
    Register(Client().PurchaseShopSkinBuyable(MakeRef<BuyableValidationData>(skin.buyable->Id), success));
}

// The buyable's id names the upgrade but not the object that receives it, so the object goes into
// the record as well.
void BuyableValidationWrapper::PurchaseShopObjectUpgradeBuyable(const ShopObjectUpgradeBuyable& buyable,
                                                                const UpgradableShopObject& shopObject,
                                                                const Reply<PurchaseBuyableServerResponse>& success) {
    const auto data = MakeRef<ShopObjectUpgradeBuyableValidationData>(buyable.Id, shopObject);
    Register(Client().PurchaseShopObjectUpgradeBuyable(data, success));
}

void BuyableValidationWrapper::PurchaseMergeEnergyBuyable(const MergeEnergyBuyable& buyable,
                                                          const Reply<PurchaseBuyableServerResponse>& success) {
    Register(Client().PurchaseMergeEnergyBuyable(MakeRef<BuyableValidationData>(buyable.Id), success));
}

void BuyableValidationWrapper::PurchaseTrustPackBuyable(const TrustPackBuyable& buyable,
                                                        const Reply<PurchaseBuyableServerResponse>& success) {
    Register(Client().PurchaseTrustPackBuyable(MakeRef<BuyableValidationData>(buyable.Id), success));
}

void BuyableValidationWrapper::PurchaseFloorTileBuyable(const FloorTileBuyable& buyable,
                                                        const Reply<PurchaseBuyableServerResponse>& success) {
    Register(Client().PurchaseFloorTileBuyable(MakeRef<BuyableValidationData>(buyable.Id), success));
}

// Named after parts here, but the client operation covers avatar customizations in general.
void BuyableValidationWrapper::PurchaseAvatarPartBuyable(const AvatarCustomizationBuyable& buyable,
                                                         const Reply<PurchaseBuyableServerResponse>& success) {
    Register(Client().PurchaseAvatarCustomizationBuyable(MakeRef<BuyableValidationData>(buyable.Id), success));
}

// The crafted item goes along with the id, because the buyable alone does not say which item is to
// be raised in quality.
void BuyableValidationWrapper::PurchaseUpgradeCraftedItemBuyable(const UpgradeCraftedItemQualityBuyable& buyable,
                                                                 const CraftedItemAmount& recentlyCraftedItem,
                                                                 const Reply<PurchaseBuyableServerResponse>& success) {
    const auto data = MakeRef<UpgradeCraftedItemQualityBuyableValidationData>(buyable.Id, recentlyCraftedItem);
    Register(Client().PurchaseUpgradeCraftedItemQualityBuyable(data, success));
}

} // namespace Velmor
