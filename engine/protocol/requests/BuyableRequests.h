#pragma once

#include "engine/data/board/grid/Point.h"
#include "engine/data/shop/ShopEnums.h"
#include "engine/protocol/BaseValidationData.h"
#include "engine/state/resources/ResourceAmount.h"

namespace Velmor {

class Buyable;
class UpgradableShopObject;

/// A purchase with the game's own currencies.
struct BuyableValidationData : BaseValidationData {
    static void Describe(Type<BuyableValidationData>& type);

    BuyableValidationData() = default;
    explicit BuyableValidationData(int buyableId) : buyableId(buyableId) {}

    int buyableId = 0;
};

/// Upgrades a container or workbench that is on the plan.
struct ShopObjectUpgradeBuyableValidationData final : BuyableValidationData {
    static void Describe(Type<ShopObjectUpgradeBuyableValidationData>& type);

    ShopObjectUpgradeBuyableValidationData() = default;
    ShopObjectUpgradeBuyableValidationData(int buyableId, Point positionOnGrid, PlaceableType placeableType)
        : BuyableValidationData(buyableId), positionOnGrid(positionOnGrid), placeableType(placeableType) {}
    ShopObjectUpgradeBuyableValidationData(int buyableId, const UpgradableShopObject& upgradable);

    Point positionOnGrid;
    PlaceableType placeableType = PlaceableType::None;
};

/// Raises the quality of a good that has just been crafted.
struct UpgradeCraftedItemQualityBuyableValidationData final : BuyableValidationData {
    static void Describe(Type<UpgradeCraftedItemQualityBuyableValidationData>& type);

    UpgradeCraftedItemQualityBuyableValidationData() = default;
    UpgradeCraftedItemQualityBuyableValidationData(int buyableId, CraftedItemAmount recentlyCraftedItem)
        : BuyableValidationData(buyableId), recentlyCraftedItem(recentlyCraftedItem) {}

    CraftedItemAmount recentlyCraftedItem;
};

/// Finishes a board item's timer for gems.
struct GridItemGemSpeedUpValidationData final : BaseValidationData {
    static void Describe(Type<GridItemGemSpeedUpValidationData>& type);

    GridItemGemSpeedUpValidationData() = default;
    GridItemGemSpeedUpValidationData(int buyableId, Point tilePos) : buyableId(buyableId), tilePos(tilePos) {}
    GridItemGemSpeedUpValidationData(Point tilePos, Ptr<const Buyable> buyable);

    int buyableId = 0;
    Point tilePos;
};

/// Finishes a craft for gems.
struct CraftSlotGemSpeedUpValidationData final : BaseValidationData {
    static void Describe(Type<CraftSlotGemSpeedUpValidationData>& type);

    CraftSlotGemSpeedUpValidationData() = default;
    CraftSlotGemSpeedUpValidationData(int buyableId, int64_t slotId) : buyableId(buyableId), slotId(slotId) {}
    CraftSlotGemSpeedUpValidationData(Ptr<const Buyable> buyable, int64_t slotId);

    int buyableId = 0;
    int64_t slotId = 0;
};

/// An action on the relic pack. The client does not send it.
struct RelicPackValidationData final : BaseValidationData {
    static void Describe(Type<RelicPackValidationData>& type);
};

} // namespace Velmor
