#include "engine/base/EngineMath.h"
#include "engine/data/city/InvestmentLevels.h"
#include "engine/data/shop/ShopSkinData.h"
#include "engine/logic/shop/FurnitureRules.h"
#include "engine/logic/shop/ShopBuyableLogic.h"
#include "engine/logic/shop/ShopGridLogic.h"
#include "engine/logic/shop/ShopSkinRules.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/city/InvestmentBuildingState.h"
#include "engine/state/missions/ActiveMission.h"
#include "tests/support/engine/SaveTest.h"
#include "tests/support/engine/ShopDesign.h"

namespace Velmor {
namespace {

using namespace TestShop;
using namespace TestResource;
using namespace ShopGridLogic;
using enum ShopOrientation;
using testing::ElementsAre;
using testing::IsEmpty;

class ShopLogicTest : public SaveTest {
protected:
    ShopGrid& plan() const { return *save->shopGridSaveData->ShopGrid; }
    FurnitureInventory& furniture() const { return *save->shopGridSaveData->furnitureInventory; }
    ResourceLimitContainer& limits() const { return *inventory().resourceLimitContainer; }

    static Ptr<const ShopObjectData> Design(int id) { return ShopObjectData::GetInstance(id); }
    template <class Kind>
    static Ptr<const Kind> Offer(int id) {
        return Cast<Kind>(Buyable::GetInstance(id));
    }
    static Ref<PlacedMainFloorShopObject> OnFloor(int id, Point position) {
        return PlacedShopObject::CreatePlaceable<PlacedMainFloorShopObject>(id, position, Up);
    }
    static Ref<PlacedShopObject> Thing(int id, Point position, ShopOrientation orientation = Up) {
        return PlacedShopObject::CreatePlaceable(id, position, orientation, Design(id)->GetPlaceableType());
    }
    static Ref<PlacedModule> Room(Point position, ShopOrientation orientation = Up) {
        return PlacedShopObject::CreatePlaceable<PlacedModule>(Nook, position, orientation);
    }

    Ref<UpgradableShopObject> OwnContainer(int id, int level = 0) const {
        const auto container = AddContainer(Cast<MainFloorShopObject>(Design(id)), furniture());
        container->upgradeLevel = level;
        return container;
    }
    Ref<UpgradableShopObject> StandContainer(int id, Point position, int level = 0) const {
        const auto container = OwnContainer(id, level);
        PlaceContainer(OnFloor(id, position), plan(), furniture(), limits());
        return container;
    }
    Ref<PlacedShopObject> Furnish(int id, Point position, ShopOrientation orientation = Up) const {
        const Ref<PlacedShopObject> thing = Thing(id, position, orientation);
        AddFurniture(Design(id), furniture());
        PlaceFurniture(thing, plan(), furniture());
        return thing;
    }
    Ref<PlacedModule> Build(Point position, ShopOrientation orientation = Up) const {
        const Ref<PlacedModule> room = Room(position, orientation);
        Give(FloorTile, 4);
        PlaceModule(room, plan(), furniture(), inventory(), missions(), claim());
        return room;
    }

    bool Buy(int id, int playerLevel = 1, int townHallLevel = 0) const {
        return ShopObjectBuyableLogic::Purchase(Offer<ShopObjectBuyable>(OfferOf(id)), inventory(), furniture(),
                                                playerLevel, townHallLevel, player(), buyables(), missions(), claim());
    }
    bool BuyUpgrade(const Ref<UpgradableShopObject>& owned, int offer = Upgrade) const {
        return ShopObjectUpgradeBuyableLogic::Purchase(Offer<ShopObjectUpgradeBuyable>(offer), *owned, inventory(),
                                                       furniture(), player(), buyables(), missions(), claim());
    }
    bool BuyTiles(int offer) const {
        return FloorTileBuyableLogic::Purchase(Offer<FloorTileBuyable>(offer), inventory(), buyables(), missions(),
                                               claim());
    }
    bool BuyQuality(const CraftedItemAmount& good) const {
        return UpgradeCraftedItemQualityBuyableLogic::Purchase(good,
                                                               Offer<UpgradeCraftedItemQualityBuyable>(QualityUpgrade),
                                                               inventory(), buyables(), missions(), claim());
    }

    /// Every design is counted as placed exactly as often as it stands on the plan, and where it stands.
    void ExpectPlanAndInventoryAgree() const {
        PlacedShopObjects standing;
        Append(standing, plan().mainFloorShopObjectGrid->placedMainFloorShopObjects);
        Append(standing, plan().carpetGrid->placedCarpets);
        Append(standing, plan().wallGrid->placedWallShopObjects);
        for (const Ptr<const ShopObjectData> design : ShopObjectData::instances) {
            EXPECT_EQ(furniture().PlacedCount(design),
                      CountIf(standing, [&](const auto& object) { return object->BasePlaceableId == design->Id; }))
                << design->Name;
        }
        for (const auto& object : plan().mainFloorShopObjectGrid->placedMainFloorShopObjects) {
            if (object->BaseShopObject()->FurnitureType != FurnitureType::None) {
                EXPECT_EQ(furniture().GetUpgradableShopObject(*object)->positionOnGrid, object->Position());
            }
        }
        EXPECT_EQ(limits().arcaneContainerAmount, furniture().GetContainerCapacity(FurnitureType::ContainerArcana));
    }
};

TEST_F(ShopLogicTest, TheBestStoredContainerIsPlacedAndSetsTheCap) {
    EXPECT_FALSE(CanPlaceContainer(OnFloor(Bookshelf, {0, 0}), plan(), furniture()));
    OwnContainer(Bookshelf, 2);
    const auto best = OwnContainer(Bookshelf, 3);
    EXPECT_FALSE(CanPlaceContainer(OnFloor(Bookshelf, {2, 1}), plan(), furniture()));
    EXPECT_TRUE(CanPlaceContainer(OnFloor(Bookshelf, {0, 0}), plan(), furniture()));
    PlaceContainer(OnFloor(Bookshelf, {0, 0}), plan(), furniture(), limits());
    EXPECT_EQ(limits().ArcaneMaxAmount(), 50);

    // The stored one lies at (0, 0) too.
    MoveContainer({0, 0}, {3, 0}, Left, plan(), furniture());
    EXPECT_EQ(best->positionOnGrid, Point(3, 0));

    Give(Tome, 30);
    EXPECT_TRUE(CanRemoveContainer({3, 0}, plan(), furniture(), limits(), inventory()));
    RemoveContainer({3, 0}, plan(), furniture(), limits());
    EXPECT_FALSE(best->placed);
    EXPECT_EQ(best->positionOnGrid, Point());
    EXPECT_EQ(limits().ArcaneMaxAmount(), 10);
    EXPECT_EQ(Held(Tome), 30);
}

TEST_F(ShopLogicTest, WorkbenchesAndFurnitureMoveLeaveAndReturn) {
    EXPECT_FALSE(CanPlaceWorkbench(OnFloor(Cauldron, {0, 0}), plan(), furniture()));
    MoveWorkbench({0, 3}, {0, 2}, Right, plan(), furniture());
    MoveFurniture({1, 1}, {3, 0}, Left, PlaceableType::MainFloor, plan());
    ExpectPlanAndInventoryAgree();
    EXPECT_EQ(plan().GetPlaceableOnTile({3, 1}, PlaceableType::MainFloor)->BasePlaceableId, Table);

    const auto cauldron = RemoveWorkbench({0, 2}, plan(), furniture());
    EXPECT_FALSE(CanPlaceFurniture(Thing(Rug, {0, 0}), plan(), furniture()));
    RemoveFurniture({1, 1}, PlaceableType::Carpet, plan(), furniture());
    EXPECT_TRUE(CanPlaceFurniture(Thing(Rug, {0, 0}), plan(), furniture()));
    ExpectPlanAndInventoryAgree();
    EXPECT_TRUE(CanPlaceWorkbench(cauldron, plan(), furniture()));
    PlaceWorkbench(cauldron, plan(), furniture());
    ExpectPlanAndInventoryAgree();
}

TEST_F(ShopLogicTest, ThePlayersRulesTakeTheRuleOfEachKindAndRefuseRooms) {
    const auto shelf = OwnContainer(Bookshelf, 3);
    const FurnitureType arcana = FurnitureTypeOf(*OnFloor(Bookshelf, {}));
    ASSERT_EQ(arcana, FurnitureType::ContainerArcana);
    ApplyPlaceRule(OnFloor(Bookshelf, {0, 0}), plan(), furniture(), limits());
    EXPECT_EQ(limits().ArcaneMaxAmount(), 50);
    ApplyMoveRule(arcana, {0, 0}, {3, 1}, Up, PlaceableType::MainFloor, plan(), furniture());
    EXPECT_EQ(shelf->positionOnGrid, Point(3, 1));
    ApplyMoveRule(FurnitureType::WorkbenchAlchemy, {0, 3}, {0, 2}, Right, PlaceableType::MainFloor, plan(),
                  furniture());
    ApplyMoveRule(FurnitureType::None, {1, 1}, {1, 0}, Up, PlaceableType::MainFloor, plan(), furniture());
    ExpectPlanAndInventoryAgree();

    ApplyRemoveRule(arcana, {3, 1}, PlaceableType::MainFloor, plan(), furniture(), limits());
    EXPECT_FALSE(shelf->placed);
    EXPECT_EQ(limits().ArcaneMaxAmount(), 10);
    ApplyRemoveRule(FurnitureType::WorkbenchAlchemy, {0, 2}, PlaceableType::MainFloor, plan(), furniture(), limits());
    ApplyRemoveRule(FurnitureType::None, {1, 1}, PlaceableType::Carpet, plan(), furniture(), limits());
    EXPECT_FALSE(plan().GetPlaceableOnTile({1, 1}, PlaceableType::Carpet));
    ExpectPlanAndInventoryAgree();

    const std::string before = JsonOf(save);
    EXPECT_THROW_WITH(ApplyPlaceRule(Room({4, 0}), plan(), furniture(), limits()), ArgumentException,
                      "unsupported placeable type Module");
    EXPECT_THROW_WITH(
        ApplyMoveRule(FurnitureType::None, {0, 0}, {4, 0}, Up, PlaceableType::Module, plan(), furniture()),
        ArgumentException, "unsupported placeable type Module");
    EXPECT_THROW_WITH(ApplyRemoveRule(FurnitureType::None, {1, 0}, PlaceableType::None, plan(), furniture(), limits()),
                      ArgumentException, "unsupported placeable type None");
    EXPECT_EQ(JsonOf(save), before);
}

TEST_F(ShopLogicTest, TheWrongKindOrAnEmptyTileChangesNothing) {
    const std::string before = JsonOf(save);
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { PlaceContainer(OnFloor(Table, {}), plan(), furniture(), limits()); }, "ShopObject of type None as a"},
        {[&] { PlaceContainer(OnFloor(Crate, {}), plan(), furniture(), limits()); }, "No shop container is available"},
        {[&] { PlaceWorkbench(OnFloor(Crate, {}), plan(), furniture()); }, "type ContainerMaterial as workbench."},
        {[&] { PlaceWorkbench(OnFloor(Cauldron, {}), plan(), furniture()); }, "has already been placed."},
        {[&] { PlaceFurniture(OnFloor(Crate, {}), plan(), furniture()); }, "type ContainerMaterial as furniture."},
        {[&] { MoveFurniture({}, {}, Up, PlaceableType::Module, plan()); }, "placeable type Module as furniture."},
        {[&] { MoveContainer({1, 1}, {}, Up, plan(), furniture()); }, "type None with ID 8 as container"},
        {[&] { MoveWorkbench({3, 3}, {}, Up, plan(), furniture()); }, "ContainerAlchemy with ID 2 as workbench"},
        {[&] { RemoveContainer({1, 1}, plan(), furniture(), limits()); }, "PlacedMainFloorShopObject of type None"},
        {[&] { RemoveWorkbench({0, 0}, plan(), furniture()); }, "no placeable"},
        {[&] { RemoveModule({0, 0}, plan(), furniture(), inventory()); }, "Cannot remove module."},
        {[&] { MoveShopObjectInFurnitureInventory({}, {1, 0}, FurnitureType::ContainerArcana, furniture()); },
         "ID  on grid, but not in furniture inventory! Tried to move from 0,0 to 1,0"},
    };
    for (const auto& [action, message] : cases) {
        EXPECT_THROW_WITH(action(), Exception, message);
    }
    EXPECT_EQ(JsonOf(save), before);
    EXPECT_FALSE(CanRemoveFurniture({3, 3}, PlaceableType::MainFloor, plan()));
    EXPECT_FALSE(CanRemoveContainer({0, 0}, plan(), furniture(), limits(), inventory()));
    EXPECT_FALSE(CanRemoveModule({9, 9}, plan()));
}

TEST_F(ShopLogicTest, ARoomCostsItsTilesAndGivesEverythingBack) {
    const auto spent = Watch(MissionType::SpendResource, FloorTile);
    Furnish(Painting, {3, 0}, Right);
    Give(FloorTile, 3);
    EXPECT_FALSE(CanAffordModule(Room({4, 0}), inventory()));
    Give(FloorTile, 1);
    EXPECT_TRUE(CanAffordModule(Room({4, 0}), inventory()));
    PlaceModule(Room({4, 0}), plan(), furniture(), inventory(), missions(), claim());
    EXPECT_EQ(Held(FloorTile), 0);
    EXPECT_EQ(spent->CurrentValue, 4);
    EXPECT_EQ(furniture().InventoryCount(Design(Painting)), 1) << "its wall has gone";

    StandContainer(Bookshelf, {4, 0});
    MoveWorkbench({0, 3}, {5, 0}, Up, plan(), furniture());
    Furnish(Rug, {4, 1});
    Furnish(Banner, {4, 1});
    EXPECT_EQ(RemoveModule({5, 1}, plan(), furniture(), inventory()).shopObjects.size(), 4u);
    EXPECT_EQ(Held(FloorTile), 4);
    ExpectPlanAndInventoryAgree();
}

TEST_F(ShopLogicTest, ContainersFollowTheirRoomOrGoBackToTheInventory) {
    Build({4, 0});
    const auto lower = StandContainer(Bookshelf, {5, 0});
    const auto upper = StandContainer(Crate, {5, 1});
    Furnish(Painting, {4, 0}, Down);
    EXPECT_THAT(MoveModule({4, 0}, {4, 1}, Up, plan(), furniture(), limits()), IsEmpty());
    EXPECT_EQ(lower->positionOnGrid, Point(5, 1));
    EXPECT_EQ(upper->positionOnGrid, Point(5, 2));

    Edit(Cast<MainFloorShopObject>(Design(DisplayCase))).LocalOccupiedGridTiles = {{0, 0}, {-1, 0}};
    const auto straddling = StandContainer(DisplayCase, {4, 2});
    EXPECT_EQ(MoveModule({4, 1}, {0, 4}, Up, plan(), furniture(), limits()).size(), 2u);
    EXPECT_FALSE(straddling->placed);
    EXPECT_EQ(limits().TrinketMaxAmount(), 10);
    ExpectPlanAndInventoryAgree();
}

TEST_F(ShopLogicTest, WhatBlocksARoomIsListed) {
    const Ref<PlacedModule> room = Build({4, 0});
    const Ref<PlacedModule> hall = plan().moduleGrid->startModule;
    const Ref<PlacedShopObject> table = Furnish(Table, {3, 0});
    EXPECT_THAT(GetObjectsOnModuleOutOfBounds(hall, plan()), ElementsAre(table));
    EXPECT_THAT(GetObjectsOnConnectedModulesExtendingIntoThisModule(room, plan()), ElementsAre(table));
    EXPECT_THAT(GetObjectsPlacedOnModule(room, plan()), IsEmpty());

    Edit(Design(Rug)).canRemove = false;
    EXPECT_TRUE(CanRemoveObjectsOnModule({4, 0}, plan()));
    Furnish(Rug, {4, 1});
    EXPECT_FALSE(CanRemoveObjectsOnModule({4, 0}, plan()));
    EXPECT_FALSE(CanRemoveFurniture({4, 1}, PlaceableType::Carpet, plan()));
}

TEST_F(ShopLogicTest, PlanAndInventoryAgreeThroughRandomRemodelling) {
    using EngineMath::Random;
    for (int step = 0; step < 3000 && !HasFailure(); ++step) {
        const Point at(Random(10), Random(10));
        const auto turn = static_cast<ShopOrientation>(Random(4));
        const auto rooms = plan().moduleGrid->AllModules();
        const Ref<PlacedModule> room = rooms.at(Random(CountOf(rooms)));
        const int id = std::array{Table, Rug, Painting, Banner}.at(Random(4));
        const int action = Random(20);
        if (action < 3 && CanPlaceModule(Room(at, turn), plan())) {
            Build(at, turn);
        } else if (action == 3 && Random(4) == 0 && CanRemoveModule(room->Position(), plan())) {
            RemoveModule(room->Position(), plan(), furniture(), inventory());
        } else if (action > 3 && action < 12 && CanRemoveModule(room->Position(), plan()) &&
                   plan().CanPlace(Room(at, turn), PlaceableType::Module, room)) {
            MoveModule(room->Position(), at, turn, plan(), furniture(), limits());
        } else if (action == 12 && plan().CanPlace(OnFloor(Bookshelf, at), PlaceableType::MainFloor)) {
            StandContainer(Bookshelf, at);
        } else if (action > 12 && plan().CanPlace(Thing(id, at, turn), Design(id)->GetPlaceableType())) {
            Furnish(id, at, turn);
        } else {
            continue;
        }
        SCOPED_TRACE(step);
        ExpectPlanAndInventoryAgree();
        const ShopGridValidationResult verdict = plan().ValidateState();
        EXPECT_EQ(verdict.wallGridState, GridValidationState::OK);
        EXPECT_EQ(verdict.mainFloorShopObjectGridState, GridValidationState::OK);
    }
    EXPECT_GT(plan().moduleGrid->attachedModules.size(), 3u);
    EXPECT_EQ(JsonOf(CopyOf(save)), JsonOf(save));
}

TEST_F(ShopLogicTest, TheWallsThatARoomLeavesGetTheSameColourAfterARestart) {
    Build({4, 2});
    Build({4, 0});
    SetWallpapers(Where(plan().wallGrid->availableWalls, [](RoomWall) { return true; }), Damask, plan());
    const Ref<PlayerSave> restarted = CopyOf(save);
    ShopGridSaveData& shop = *restarted->shopGridSaveData;

    RemoveModule({4, 2}, plan(), furniture(), inventory());
    RemoveModule({4, 2}, *shop.ShopGrid, *shop.furnitureInventory, *restarted->resourceSaveData->inventory);
    for (const RoomWall wall : plan().wallGrid->availableWalls) {
        EXPECT_EQ(plan().wallGrid->wallpapers.At(wall), shop.ShopGrid->wallGrid->wallpapers.At(wall));
    }
}

TEST_F(ShopLogicTest, ASkinIsOwnedOnceBoughtAndAppliedInBatches) {
    EXPECT_TRUE(IsFloorSkinUnlocked(Planks, buyables()));
    EXPECT_TRUE(IsWallpaperUnlocked(Plaster, buyables()));
    EXPECT_FALSE(IsFloorSkinUnlocked(Marble, buyables()));
    EXPECT_THROW(IsWallpaperUnlocked(77, buyables()), Exception);

    Give(Silver, 200);
    const auto buy = [&] {
        return ShopSkinBuyableLogic::Purchase(ShopSkinData::GetInstance(Marble), player(), inventory(), buyables(),
                                              missions(), claim());
    };
    EXPECT_TRUE(buy());
    EXPECT_FALSE(buy());
    EXPECT_TRUE(IsFloorSkinUnlocked(Marble, buyables()));
    EXPECT_EQ(player().prestigeExperience, 3);

    SetFloorSkins({{Marble, {{0, 0}, {1, 0}}}, {Planks, {{1, 0}}}}, plan());
    SetWallpapers({{Damask, {{{0, 0}, Left}}}}, plan());
    Reload();
    EXPECT_EQ(plan().moduleGrid->floorSkins.Values(), (std::vector{Marble, Planks}));
    EXPECT_EQ(plan().wallGrid->wallpapers.At({{0, 0}, Left}), Damask);
    EXPECT_FALSE(DoesWallExist({{0, 0}, Up}, plan()));
    EXPECT_FALSE(DoesPointRepresentAvailableTile({4, 0}, plan()));
}

TEST_F(ShopLogicTest, ASkinWaitsForItsKindOfLevel) {
    auto& carpenter = AddDesign<InvestmentLevels>(static_cast<int>(InvestmentBuildingType::Carpenter), "carpenter");
    carpenter.BuildingType = InvestmentBuildingType::Carpenter;
    carpenter.Levels = InvestmentLevels::GetInstance(static_cast<int>(InvestmentBuildingType::Bank))->Levels;
    StartAgain();

    ShopSkinData& skin = Edit(ShopSkinData::GetInstance(Marble));
    const auto passes = [&](ShopLevelRequirement kind, int level) {
        skin.levelRequirementType = kind;
        skin.levelRequirement = level;
        return HasPassedSkinRequirement(&skin, player(), alliance());
    };
    alliance().GetInvestmentState(InvestmentBuildingType::Carpenter)->AddBuildingTokens(100);
    player().playerLevel = 4;
    EXPECT_TRUE(passes(ShopLevelRequirement::None, 99));
    EXPECT_TRUE(passes(ShopLevelRequirement::Carpenter, 1));
    EXPECT_FALSE(passes(ShopLevelRequirement::Carpenter, 2));
    EXPECT_TRUE(passes(ShopLevelRequirement::Player, 4));
    EXPECT_FALSE(passes(ShopLevelRequirement::Player, 5));
    EXPECT_FALSE(passes(ShopLevelRequirement{3}, 0));
    EXPECT_FALSE(passes(ShopLevelRequirement::Prestige, 2));
    player().prestigeExperience = 35;
    EXPECT_TRUE(passes(ShopLevelRequirement::Prestige, 2));
}

TEST_F(ShopLogicTest, TilePacksGrowDearerTogetherUpToTheFloorLimit) {
    const auto earned = Watch(MissionType::EarnResource, FloorTile);
    Give(Silver, 300);
    Give(Gem, 9);
    EXPECT_TRUE(BuyTiles(TilesForSilver));
    EXPECT_FALSE(BuyTiles(TilesForGems)) << "they cost 10 now";
    Edit(Offer<FloorTileBuyable>(TilesForSilver)).relatedBuyableId = 0;
    EXPECT_TRUE(BuyTiles(TilesForSilver));
    EXPECT_EQ(Held(Silver), 0);
    EXPECT_EQ(earned->CurrentValue, 8);

    const auto pack = Offer<FloorTileBuyable>(TilesForGems);
    Give(FloorTile, 12);
    EXPECT_FALSE(FloorTileBuyableLogic::WillPurchaseExceedLimit(pack, inventory(), plan())) << "20 + 16 + 4";
    Give(FloorTile, 1);
    EXPECT_TRUE(FloorTileBuyableLogic::WillPurchaseExceedLimit(pack, inventory(), plan()));
}

TEST_F(ShopLogicTest, OnlyPlainFloorFurnitureGivesPrestige) {
    const auto bought = Watch(MissionType::ShopPurchaseFurniture);
    furniture().mageDesk = nullptr;
    Give(Silver, 600);
    for (const int id : {Rug, Painting, Bush, Crate, MageDesk, Table}) {
        EXPECT_EQ(player().prestigeExperience, 0);
        EXPECT_TRUE(Buy(id));
        EXPECT_EQ(furniture().InventoryCount(Design(id)), 1);
    }
    EXPECT_EQ(player().prestigeExperience, 7);
    EXPECT_FALSE(Buy(Table));
    EXPECT_EQ(bought->CurrentValue, 6);
}

TEST_F(ShopLogicTest, LimitsAndLevelsGateEachCopy) {
    Give(Silver, 1000);
    ShopObjectData& crate = Edit(Design(Crate));
    crate.shopObjectLimit = 3;
    crate.playerLevelRequirement = {0, 5};
    crate.investmentBuildingLevelRequirement = 2;
    EXPECT_FALSE(Buy(Crate, 1, 1));
    EXPECT_TRUE(Buy(Crate, 1, 2));
    EXPECT_FALSE(Buy(Crate, 4, 2));
    EXPECT_TRUE(Buy(Crate, 5, 2));
    EXPECT_TRUE(Buy(Crate, 1, 2));
    EXPECT_FALSE(Buy(Crate, 9, 9));
    Edit(Design(Bush)).startState = ShopState::Hidden;
    EXPECT_FALSE(Buy(Bush, 9, 9));
    EXPECT_EQ(Held(Silver), 700);
}

TEST_F(ShopLogicTest, AnUpgradeRaisesTheCapAndReportsTheBestCopy) {
    const auto racks = Watch(MissionType::ShopUpgradeContainer, PotionRack);
    const auto cauldrons = Watch(MissionType::ShopUpgradeWorkbench, Cauldron);
    const auto rack = furniture().potionRacks.at(0);
    auto& foreign = AddDesign<ShopObjectUpgradeBuyable>(4999, "foreign");
    foreign.baseCost = Amount(Silver, 1);
    foreign.costIncreasePerLevel = {0};
    Give(Silver, 1000);
    EXPECT_FALSE(BuyUpgrade(rack, 4999));
    EXPECT_FALSE(BuyUpgrade(OwnContainer(PotionRack, 2))) << "not placed";

    EXPECT_TRUE(BuyUpgrade(rack));
    EXPECT_EQ(limits().AlchemyMaxAmount(), 20);
    EXPECT_EQ(racks->CurrentValue, 2);

    EXPECT_TRUE(BuyUpgrade(furniture().cauldron));
    EXPECT_FALSE(BuyUpgrade(furniture().cauldron)) << "needs level 3";
    player().playerLevel = 3;
    EXPECT_TRUE(BuyUpgrade(furniture().cauldron));
    EXPECT_FALSE(BuyUpgrade(furniture().cauldron)) << "the last level";
    EXPECT_EQ(cauldrons->CurrentValue, 3);
    EXPECT_EQ(Held(Silver), 1000 - 100 - 150 - 300);
}

TEST_F(ShopLogicTest, AQualityUpgradeNeverCostsTheGood) {
    using enum ItemQuality;
    using UpgradeCraftedItemQualityBuyableLogic::CanUpgradeRecentlyCraftedItem;
    const auto elixirs = [](int count, ItemQuality quality) {
        return CraftedItemAmount(Amount(Elixir, count, quality));
    };
    Give(Gem, 100);
    Give(Elixir, 14, Common);
    Give(Elixir, 1, Uncommon);
    RemoveContainer({3, 3}, plan(), furniture(), limits());
    EXPECT_FALSE(CanUpgradeRecentlyCraftedItem(elixirs(1, Common), inventory()));
    EXPECT_FALSE(CanUpgradeRecentlyCraftedItem(elixirs(1, Rare), inventory()));
    EXPECT_TRUE(CanUpgradeRecentlyCraftedItem(elixirs(1, Uncommon), inventory()));

    EXPECT_FALSE(BuyQuality(elixirs(2, Uncommon)));
    EXPECT_TRUE(BuyQuality(elixirs(1, Uncommon)));
    EXPECT_TRUE(BuyQuality(elixirs(1, Rare)));
    EXPECT_EQ(Held(Gem), 100 - 13 - 27);
    EXPECT_EQ(Held(Elixir), 15) << "although the store is over its cap";
    EXPECT_EQ(inventory().GetRecord<CraftedItemRecord>(Resource::GetInstance(Elixir))->Epic, 1);
    EXPECT_FALSE(CanUpgradeRecentlyCraftedItem(elixirs(1, Epic), inventory()));

    inventory().DebugAddResource(elixirs(1, Uncommon));
    EXPECT_FALSE(BuyQuality(elixirs(2, Uncommon))) << "the epic one would come out rare";
}

} // namespace
} // namespace Velmor
