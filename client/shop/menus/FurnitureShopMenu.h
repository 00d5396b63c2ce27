#pragma once

#include "client/shop/menus/PurchaseInFlight.h"
#include "client/ui/lists/OrganizedMenu.h"
#include "engine/data/buyables/ShopBuyables.h"

namespace Velmor {

class ShopObjectData;
class TilePlaceableControllerMB;
struct PurchaseBuyableServerResponse;

/// The furniture shop: pieces that the player owns but has not placed, and new ones for sale, by category. A choice
/// goes to the furniture mode to be placed; a piece for sale is bought once the player presses buy there.
class FurnitureShopMenu final : public OrganizedMenu<Ptr<const ShopObjectBuyable>> {
public:
    using BuyContinuation = std::function<void(bool)>;

    static void Describe(Type<FurnitureShopMenu>& type);

    /// Opens the shop for the furniture mode, pointed at a piece if one is given.
    static void Open(Handle<TilePlaceableControllerMB> controller, Ptr<const ShopObjectData> target);

    void SetTarget(Ptr<const ShopObjectData> targetShopObject) { m_targetShopObject = targetShopObject; }
    void BuyCallback(bool result, Ptr<const ShopObjectBuyable> buyable, BuyContinuation buyCallback);
    static std::string NameSortParameter(const Ptr<const ShopObjectBuyable>& buyable);

    Handle<TilePlaceableControllerMB> m_tilePlaceableController;
    Ptr<const ShopObjectData> m_targetShopObject;

private:
    void OnShow() override;
    void SetupFilterGroups() override;
    void SetupSortOptions() override;
    void AfterDisplaysUpdated() override;
    void DisplayClicked(Display& display, const Display::ClickArguments& arguments) override;

    void PostServerCallback(const PurchaseBuyableServerResponse& response, const BuyContinuation& buyCallback);
    void ClickFilter(int level, const MenuFilterValue& value);

    bool m_findDisplayAfterDisplaysUpdated = false;
    /// Input is held while it is out, and a second press of buy waits for it.
    PurchaseInFlight m_purchase;
};

} // namespace Velmor
