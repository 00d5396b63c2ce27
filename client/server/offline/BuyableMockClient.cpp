/*
 * Decides purchases while offline by running the engine's purchase logic on the server's copy of
 * the save. Each handler resolves the buyable id to its kind, makes any checks of its own, then
 * lets the logic pay and deliver; the result becomes a Receipt. Simple kinds go through Sell,
 * which only tells OK from refused, while the others call Decide themselves so that they can give
 * a reason. The array at the end registers the client for IBuyableClient.
 */
#include "client/server/ValidationWrapper.h"
#include "client/server/clients/ShopClients.h"
#include "client/server/offline/OfflineBackend.h"
#include "client/server/offline/OfflineClients.h"
#include "core/Format.h"
#include "core/Lists.h"
#include "engine/data/buyables/AvatarCustomizationBuyable.h"
#include "engine/data/buyables/BoardBuyables.h"
#include "engine/data/buyables/OfferBuyables.h"
#include "engine/data/buyables/ShopBuyables.h"
#include "engine/data/shop/ShopObjectData.h"
#include "engine/data/shop/ShopSkinData.h"
#include "engine/data/trust/TrustCharacterData.h"
#include "engine/logic/buyables/BoardBuyableLogic.h"
#include "engine/logic/buyables/OfferBuyableLogic.h"
#include "engine/logic/shop/ShopBuyableLogic.h"
#include "engine/logic/shop/ShopSkinRules.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/city/InvestmentBuildingState.h"
#include "engine/state/shop/FurnitureInventory.h"
#include "engine/state/shop/ShopGrid.h"

namespace Velmor::Offline {
namespace {

using Receipt = PurchaseBuyableServerResponse;

// Gives null both for an id that names nothing and for a buyable of another kind, so callers must
// test the result before they use it.
template <class Kind>
Ptr<const Kind> Find(int buyableId) {
    return As<Kind>(Buyable::GetInstanceOrDefault(buyableId));
}

/// Refuses an id that names no buyable of the kind; otherwise `purchase(copy, buyable)` decides.
template <class Kind>
RequestTask Sell(int buyableId, const Reply<Receipt>& success,
                 const std::function<bool(ServerSave&, Ptr<const Kind>)>& purchase) {
    return Decide(success, [&](ServerSave& copy) {
        const Ptr<const Kind> buyable = Find<Kind>(buyableId);
        // The && keeps `purchase` from ever seeing a null buyable. The id goes into the receipt
        // either way, so a refusal also tells which buyable it is about.
        return Receipt(OkIf(buyable && purchase(copy, buyable)), buyableId);
    });
}

// A refusal with both a message and the id. Plain Refusal<Receipt> is given only the message, so
// the id has to be set afterwards.
Receipt Declined(int buyableId, std::string debugMessage) {
    Receipt receipt = Refusal<Receipt>(std::move(debugMessage));
    receipt.buyableID = buyableId;
    return receipt;
}

/// Tries each purchase on the copy, to see whether it goes through.
class BuyableMockClient final : public IBuyableClient {
public:
    // Throws out of the call itself: no reply is called and the copy is not touched.
    RequestTask PurchaseGridItemBuyable(const Ref<BuyableValidationData>&, const Reply<Receipt>&) override {
        throw NotImplementedException("Board items cannot be bought offline");
    }

    RequestTask PurchaseResourceBuyable(const Ref<BuyableValidationData>& data,
                                        const Reply<Receipt>& success) override {
        // The kind has to be spelled out, because it cannot be deduced from a lambda that is yet
        // to become a std::function.
        return Sell<ResourceBuyable>(data->buyableId, success, [](ServerSave& copy, auto pack) {
            return ResourceBuyableLogic::Purchase(pack, copy.inventory, copy.work, copy.buyables, copy.missions,
                                                  copy.claim);
        });
    }

    RequestTask PurchaseMergeEnergyBuyable(const Ref<BuyableValidationData>& data,
                                           const Reply<Receipt>& success) override {
        return Sell<MergeEnergyBuyable>(data->buyableId, success, [](ServerSave& copy, auto energy) {
            return MergeEnergyBuyableLogic::Purchase(energy, copy.work, copy.inventory, copy.buyables, copy.missions,
                                                     copy.claim);
        });
    }

    RequestTask PurchaseAvatarCustomizationBuyable(const Ref<BuyableValidationData>& data,
                                                   const Reply<Receipt>& success) override {
        return Sell<AvatarCustomizationBuyable>(data->buyableId, success, [](ServerSave& copy, auto look) {
            // The unlocked looks live in the avatar part of the save, so that part is handed over
            // beside the inventory that pays.
            return AvatarCustomizationBuyableLogic::Purchase(look, *copy.save.playerAvatarSaveData->avatarUnlockState,
                                                             copy.inventory, copy.buyables, copy.missions, copy.claim);
        });
    }

    RequestTask PurchaseShopObjectBuyable(const Ref<BuyableValidationData>& data,
                                          const Reply<Receipt>& success) override {
        return Sell<ShopObjectBuyable>(data->buyableId, success, [](ServerSave& copy, auto furniture) {
            PlayerData& player = *copy.save.playerData;
            // The logic is given two levels, the player's and the town hall's, and the latter has
            // to be fetched from the alliance in the copy.
            const auto townHall =
                copy.save.allianceData->alliance->GetInvestmentState(InvestmentBuildingType::TownHall);
            return ShopObjectBuyableLogic::Purchase(
                furniture, copy.inventory, *copy.save.shopGridSaveData->furnitureInventory, player.playerLevel,
                townHall->CurrentLevel(), player, copy.buyables, copy.missions, copy.claim);
        });
    }

    RequestTask PurchaseShopObjectUpgradeBuyable(const Ref<ShopObjectUpgradeBuyableValidationData>& data,
                                                 const Reply<Receipt>& success) override {
        return Sell<ShopObjectUpgradeBuyable>(data->buyableId, success, [&](ServerSave& copy, auto upgrade) {
            ShopGridSaveData& shop = *copy.save.shopGridSaveData;
            // The request names a tile, not an object. The tile leads to the object placed on the
            // main floor, and that one to its upgradable entry in the furniture inventory.
            const auto placed =
                shop.ShopGrid->mainFloorShopObjectGrid->GetMainFloorShopObjectOnTile(data->positionOnGrid);
            // An empty tile gives no placed object, so the inventory is not asked and the request
            // is refused further down.
            const auto object = placed ? shop.furnitureInventory->GetUpgradableShopObject(*placed) : nullptr;
            // The order matters. The object must exist before it is dereferenced, and the upgrade
            // must belong to it before Purchase runs, or the player could pay for an upgrade meant
            // for other furniture.
            return object && ShopObjectUpgradeBuyableLogic::BuyableBelongsToShopObject(upgrade, *object) &&
                   ShopObjectUpgradeBuyableLogic::Purchase(upgrade, *object, copy.inventory, *shop.furnitureInventory,
                                                           *copy.save.playerData, copy.buyables, copy.missions,
                                                           copy.claim);
        });
    }

    RequestTask PurchaseShopSkinBuyable(const Ref<BuyableValidationData>& data,
                                        const Reply<Receipt>& success) override {
        return Decide(success, [id = data->buyableId](ServerSave& copy) {
            // Looks for the skin from the side of its buyable, as the request holds only the
            // buyable's id. A skin may have no buyable, hence the test before its id is read.
            const auto skin = FirstOrDefault(ShopSkinData::instances,
                                             [&](auto any) { return any->buyable && any->buyable->Id == id; });
            if (!skin) {
                return Refusal<Receipt>(Format("Found no ShopSkinData where buyable had id {0}", id));
            }
            PlayerData& player = *copy.save.playerData;
            // Checked before Purchase, so a player below the required level is turned away with
            // nothing spent. The message names the requirement, the level and the skin.
            if (!ShopGridLogic::HasPassedSkinRequirement(skin, player, *copy.save.allianceData->alliance)) {
                return Refusal<Receipt>(Format("Hadn't passed requirement type {0} with level {1} in ShopSkinData {2}",
                                               skin->levelRequirementType, skin->levelRequirement, skin->Id));
            }
            return Receipt(OkIf(ShopSkinBuyableLogic::Purchase(skin, player, copy.inventory, copy.buyables,
                                                               copy.missions, copy.claim)),
                           id);
        });
    }

    RequestTask PurchaseTrustPackBuyable(const Ref<BuyableValidationData>& data,
                                         const Reply<Receipt>& success) override {
        return Decide(success, [id = data->buyableId](ServerSave& copy) {
            const auto pack = Find<TrustPackBuyable>(id);
            if (!pack) {
                // Tells two failures apart. An id that belongs to some other kind of buyable gets
                // a bare refusal with the id, while an id that belongs to none gets the message
                // "Invalid buyable id".
                return Find<Buyable>(id) ? Receipt(Refused, id)
                                         : Refusal<Receipt>(Format("Invalid buyable id {0}", id));
            }
            // A pack is tied to a character, who must be available in the copy before anything is
            // paid. This refusal and the next carry the id as well as the reason.
            if (!TrustPackBuyableLogic::IsTrustPackAvailable(pack, copy.characters)) {
                return Declined(id, Format("Character {0} wasn't unlocked!", pack->character));
            }
            if (!TrustPackBuyableLogic::Purchase(pack, copy.inventory, copy.characters, copy.buyables, copy.missions,
                                                 copy.claim)) {
                return Declined(id, Format("Purchase for TrustPack {0} failed!", pack));
            }
            return Receipt(OK, id);
        });
    }

    RequestTask PurchaseFloorTileBuyable(const Ref<BuyableValidationData>& data,
                                         const Reply<Receipt>& success) override {
        return Decide(success, [id = data->buyableId](ServerSave& copy) {
            const auto tiles = Find<FloorTileBuyable>(id);
            if (!tiles) {
                return Refusal<Receipt>(Format("Buyable with id {0} was not a FloorTileBuyable", id));
            }
            // The limit is tested ahead of the purchase, because afterwards the tiles would
            // already be in the inventory and paid for.
            if (FloorTileBuyableLogic::WillPurchaseExceedLimit(tiles, copy.inventory,
                                                               *copy.save.shopGridSaveData->ShopGrid)) {
                return Refusal<Receipt>(
                    "FloorTileBuyable purchase would make floorTiles exceed ShopGridData.maxFloorTiles");
            }
            if (!FloorTileBuyableLogic::Purchase(tiles, copy.inventory, copy.buyables, copy.missions, copy.claim)) {
                // Reached when the tiles exist and fit the limit but the logic still turns the
                // purchase down.
                return Declined(id, Format("Buyable with id {0} did not make it through purchase", id));
            }
            return Receipt(OK, id);
        });
    }

    RequestTask PurchaseUpgradeCraftedItemQualityBuyable(
        const Ref<UpgradeCraftedItemQualityBuyableValidationData>& data, const Reply<Receipt>& success) override {
        // The crafted item is copied into the lambda along with the id, so the rule does not
        // depend on the request data staying alive.
        return Decide(success, [id = data->buyableId, good = data->recentlyCraftedItem](ServerSave& copy) {
            const auto upgrade = Find<UpgradeCraftedItemQualityBuyable>(id);
            if (!upgrade) {
                return Refusal<Receipt>(Format("Found no UpgradeCraftedItemQualityBuyable with id {0}", id));
            }
            // The item comes from the client, so it is first held against the inventory in the
            // copy. Only one that can be upgraded there gets as far as the payment.
            if (!UpgradeCraftedItemQualityBuyableLogic::CanUpgradeRecentlyCraftedItem(good, copy.inventory)) {
                return Refusal<Receipt>(
                    Format("Couldn't upgrade CraftedItem {0} from quality {1}", good.resource, good.quality));
            }
            return Receipt(OkIf(UpgradeCraftedItemQualityBuyableLogic::Purchase(
                               good, upgrade, copy.inventory, copy.buyables, copy.missions, copy.claim)),
                           id);
        });
    }
};

} // namespace

// Registration happens while the array is initialised; the stored value itself is not used.
[[maybe_unused]] const bool s_installed[] = {
    OfflineInstalls::Add<IBuyableClient, BuyableMockClient>(),
};

} // namespace Velmor::Offline
