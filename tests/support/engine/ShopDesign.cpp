/*
 * Registers the shop's design: offers, room modules, furniture, skins, the layout of a new shop
 * and its storage sizes. Small templates create an object together with the offer that sells it
 * and link the two. AddShopDesign runs the services first, because containers and workbenches
 * point to the shared upgrade offer. Prices look up registered resources, so AddResourceDesign has
 * to come before all of this.
 */
#include "tests/support/engine/ShopDesign.h"

#include "engine/data/buyables/ShopBuyables.h"
#include "engine/data/shop/ShopContainerData.h"
#include "engine/data/shop/ShopGridData.h"
#include "engine/data/shop/ShopObjectData.h"
#include "tests/support/engine/RulesTest.h"
#include "tests/support/engine/TestDesign.h"

namespace Velmor {
namespace {

using namespace TestShop;

// Lists the tiles row by row from (0, 0), so 2 columns and 1 row give (0, 0) and (1, 0). A count
// of zero gives an empty list.
std::vector<Point> Rectangle(int columns, int rows) {
    std::vector<Point> tiles;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            tiles.emplace_back(x, y);
        }
    }
    return tiles;
}

// The defaults are the usual price of 100 silver, so callers name a price just where it differs.
template <class Offer>
Offer& AddOffer(int id, std::string name, int resourceId = TestResource::Silver, int price = 100) {
    Offer& offer = AddDesign<Offer>(id, std::move(name));
    offer.baseCost = Amount(resourceId, price);
    return offer;
}

// Registers the object and its offer, with the offer pointing to the object. A crate has Id 4, so
// its offer is 4004, named "buy_crate". The caller gets the object back to set its tiles or wall
// placements.
template <class Design>
Design& AddForSale(int id, const std::string& name) {
    Design& design = AddDesign<Design>(id, name);
    design.prestige = 7;
    AddOffer<ShopObjectBuyable>(OfferOf(id), "buy_" + name).shopObjectData = &design;
    return design;
}

void AddUpgradable(int id, const std::string& name, FurnitureType type) {
    MainFloorShopObject& design = AddForSale<MainFloorShopObject>(id, name);
    design.LocalOccupiedGridTiles = Rectangle(1, 1);
    design.FurnitureType = type;
    // Workbenches get a limit of 1 and containers get 0.
    design.shopObjectLimit = ContainerTypeHelpers::IsWorkbench(type) ? 1 : 0;
    // All of these objects share one upgrade offer, which must be registered by now for the lookup
    // to find it.
    design.upgradeBuyableGold = Cast<ShopObjectUpgradeBuyable>(Buyable::GetInstance(Upgrade));
}

// Here the link runs from the skin to its offer, the reverse of AddForSale, so the offer is made
// first. It is marked as non-consumable, unlike the offers for shop objects, where the field is
// left alone.
template <class Skin>
Ptr<const Skin> AddSkin(int id, const std::string& name) {
    ShopSkinBuyable& offer = AddOffer<ShopSkinBuyable>(OfferOf(id), "buy_" + name);
    offer.nonConsumable = true;
    return &AddDesign<Skin>(id, name, [&](Skin& skin) {
        skin.buyable = &offer;
        skin.rewardedPrestige = 3;
    });
}

// The other pack is named by Id and not by pointer, so two packs can refer to each other although
// one is registered before the other.
void AddTilePack(int id, std::string name, int resourceId, int price, int relatedId) {
    FloorTileBuyable& pack = AddOffer<FloorTileBuyable>(id, std::move(name), resourceId, price);
    pack.floorTileAmount = 4;
    pack.relatedBuyableId = relatedId;
    // The increase equals the price and the step is reached after one purchase, so 100 silver
    // becomes 200 and 5 gems become 10.
    pack.IncrementalBuyableSteps = {{.CostIncrease = price, .PurchasesToReachStep = 1}};
}

void AddServices() {
    auto& upgrade = AddOffer<ShopObjectUpgradeBuyable>(Upgrade, "upgrade_furniture");
    // The increases are added to the base cost of 100, which gives 100, 150 and 300 for the three
    // upgrades.
    upgrade.costIncreasePerLevel = {0, 50, 200};
    upgrade.playerLevelRequirement = {0, 0, 3};
    AddTilePack(TilesForSilver, "tiles_for_silver", TestResource::Silver, 100, TilesForGems);
    AddTilePack(TilesForGems, "tiles_for_gems", TestResource::Gem, 5, TilesForSilver);
    auto& quality =
        AddOffer<UpgradeCraftedItemQualityBuyable>(QualityUpgrade, "upgrade_quality", TestResource::Gem, 10);
    quality.RareModifier = 1.5f;
    quality.EpicModifier = 3;
}

void AddShopObjects() {
    // The Ids 1 and 2 are used again for the bookshelf and the potion rack. Rooms are a separate
    // type and get no offer, so the offers 4001 and 4002 belong to the furniture alone.
    AddDesign<RoomModule>(Hall, "hall").LocalOccupiedGridTiles = Rectangle(4, 4);
    AddDesign<RoomModule>(Nook, "nook").LocalOccupiedGridTiles = Rectangle(2, 2);
    AddUpgradable(Bookshelf, "bookshelf", FurnitureType::ContainerArcana);
    AddUpgradable(PotionRack, "potion_rack", FurnitureType::ContainerAlchemy);
    AddUpgradable(DisplayCase, "display_case", FurnitureType::ContainerTrinket);
    AddUpgradable(Crate, "crate", FurnitureType::ContainerMaterial);
    AddUpgradable(MageDesk, "mage_desk", FurnitureType::WorkbenchArcana);
    AddUpgradable(Cauldron, "cauldron", FurnitureType::WorkbenchAlchemy);
    AddUpgradable(TinkererTable, "tinkerer_table", FurnitureType::WorkbenchTrinket);
    // The remaining objects skip AddUpgradable, so they have no upgrade offer and set their own
    // tiles or placements.
    AddForSale<MainFloorShopObject>(Table, "table").LocalOccupiedGridTiles = Rectangle(2, 1);
    AddForSale<CarpetShopObject>(Rug, "rug").LocalOccupiedGridTiles = Rectangle(2, 1);
    AddForSale<WallShopObject>(Painting, "painting").LocalWallPlacements = {{{0, 0}, ShopOrientation::Up}};
    AddForSale<WallShopObject>(Banner, "banner").LocalWallPlacements = {{{0, 0}, ShopOrientation::Up},
                                                                        {{1, 0}, ShopOrientation::Up}};
    AddForSale<OutdoorShopObject>(Bush, "bush").LocalOccupiedGridTiles = Rectangle(1, 1);
}

// Stores the Id without looking it up. The orientation is `Up` for each object, and the level is 0
// unless given.
InitTilePlaceable Standing(int id, Point position, int level = 0) {
    InitTilePlaceable placeable;
    placeable.m_baseDataID = id;
    placeable.m_position = position;
    placeable.m_orientation = ShopOrientation::Up;
    placeable.m_startLevel = level;
    return placeable;
}

} // namespace

void AddShopDesign() {
    AddServices();
    AddShopObjects();
    AddDesign<ShopGridData>(1, "shop_grid", [](ShopGridData& shop) {
        shop.m_maxFloorTiles = 40;
        shop.m_startModule = Standing(Hall, {0, 0});
        shop.m_startMainFloorShopObjects = {Standing(Cauldron, {0, 3}, 1), Standing(MageDesk, {1, 3}, 1),
                                            Standing(TinkererTable, {2, 3}, 1), Standing(PotionRack, {3, 3}),
                                            Standing(Table, {1, 1})};
        shop.m_startCarpets = {Standing(Rug, {1, 1})};
        // The default skins are registered while the grid is being filled, so they exist before
        // the grid itself is registered.
        shop.m_defaultFloorSkin = AddSkin<FloorSkinData>(Planks, "planks");
        shop.m_defaultWallpaper = AddSkin<WallpaperData>(Plaster, "plaster");
    });
    // These two are not defaults, so a test can buy and apply a skin that differs from the one in
    // place.
    AddSkin<FloorSkinData>(Marble, "marble");
    AddSkin<WallpaperData>(Damask, "damask");
    AddDesign<ShopContainerData>(1, "shop_containers", [](ShopContainerData& storage) {
        storage.ArcanaBaseCapacity = storage.AlchemyBaseCapacity = storage.TrinketBaseCapacity = 10;
        storage.MaterialBaseCapacity = 100;
        // The index is the container's level. With a base of 100, one crate at level 2 makes room
        // for 100 + 200 = 300 of each material.
        storage.ShopContainerCapacityLevels = {5, 10, 20, 40};
        storage.MaterialContainerCapacityLevels = {50, 100, 200, 400};
    });
}

} // namespace Velmor
