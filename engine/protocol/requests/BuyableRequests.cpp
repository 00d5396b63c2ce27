/*
 * Registers the fields of the purchase requests and builds some of them from game objects. The
 * upgrade requests extend the plain purchase and get buyableId from it, while the two gem
 * speed-ups derive from the envelope directly and register a buyableId of their own. The
 * constructors here copy Ids, positions and types out of the objects they are given.
 */
#include "engine/protocol/requests/BuyableRequests.h"

#include "core/Type.h"
#include "engine/data/buyables/Buyable.h"
#include "engine/state/shop/FurnitureInventory.h"

namespace Velmor {

void BuyableValidationData::Describe(Type<BuyableValidationData>& type) {
    type.Base<BaseValidationData>().Field("buyableId", &BuyableValidationData::buyableId);
}

// Base names the nearest parent, which brings in buyableId and, through its own Base, the
// envelope. Registering buyableId here too would describe it twice.
void ShopObjectUpgradeBuyableValidationData::Describe(Type<ShopObjectUpgradeBuyableValidationData>& type) {
    type.Base<BuyableValidationData>()
        .Field("positionOnGrid", &ShopObjectUpgradeBuyableValidationData::positionOnGrid)
        .Field("placeableType", &ShopObjectUpgradeBuyableValidationData::placeableType);
}

// Takes the position from the upgradable itself but the type from its mainFloorShopObject, which
// must therefore be set.
ShopObjectUpgradeBuyableValidationData::ShopObjectUpgradeBuyableValidationData(int buyableId,
                                                                               const UpgradableShopObject& upgradable)
    : ShopObjectUpgradeBuyableValidationData(buyableId, upgradable.positionOnGrid,
                                             upgradable.mainFloorShopObject->GetPlaceableType()) {}

void UpgradeCraftedItemQualityBuyableValidationData::Describe(
    Type<UpgradeCraftedItemQualityBuyableValidationData>& type) {
    type.Base<BuyableValidationData>().Field("recentlyCraftedItem",
                                             &UpgradeCraftedItemQualityBuyableValidationData::recentlyCraftedItem);
}

void GridItemGemSpeedUpValidationData::Describe(Type<GridItemGemSpeedUpValidationData>& type) {
    type.Base<BaseValidationData>()
        .Field("buyableId", &GridItemGemSpeedUpValidationData::buyableId)
        .Field("tilePos", &GridItemGemSpeedUpValidationData::tilePos);
}

// buyable must not be null, as its Id is read at once. The position comes first here, but second
// in the constructor that takes a number.
GridItemGemSpeedUpValidationData::GridItemGemSpeedUpValidationData(Point tilePos, Ptr<const Buyable> buyable)
    : buyableId(buyable->Id), tilePos(tilePos) {}

void CraftSlotGemSpeedUpValidationData::Describe(Type<CraftSlotGemSpeedUpValidationData>& type) {
    type.Base<BaseValidationData>()
        .Field("buyableId", &CraftSlotGemSpeedUpValidationData::buyableId)
        .Field("slotId", &CraftSlotGemSpeedUpValidationData::slotId);
}

// Here too buyable must not be null. slotId is 64 bits wide, unlike the Id of the buyable.
CraftSlotGemSpeedUpValidationData::CraftSlotGemSpeedUpValidationData(Ptr<const Buyable> buyable, int64_t slotId)
    : buyableId(buyable->Id), slotId(slotId) {}

// Has no members of its own, so the envelope is all there is to describe.
void RelicPackValidationData::Describe(Type<RelicPackValidationData>& type) {
    type.Base<BaseValidationData>();
}

} // namespace Velmor
