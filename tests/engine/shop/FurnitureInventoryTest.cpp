/*
 * Checks what the shop owner possesses: containers, workbenches, counted furniture and the charges
 * of the workbenches. Containers are separate objects with a level and a placed flag, whereas
 * furniture is held as counts of owned and placed copies per design. Tests fill an inventory
 * through its Add methods and then compare its filters and totals. Charges depend on the test
 * clock, which is set to fixed times after Start.
 */
#include "core/serial/Serializer.h"
#include "engine/state/shop/FurnitureInventory.h"
#include "engine/state/shop/WorkbenchManager.h"
#include "tests/support/engine/RulesTest.h"
#include "tests/support/engine/ShopDesign.h"
#include "tests/support/engine/TestDesign.h"

namespace Velmor {
namespace {

using namespace TestShop;
using enum FurnitureType;
using enum FurnitureInventory::PlacedStatus;
using testing::ElementsAre;

class FurnitureInventoryTest : public RulesTest {
protected:
    FurnitureInventoryTest() {
        AddResourceDesign();
        AddShopDesign();
    }

    static Ptr<const MainFloorShopObject> Design(int id) {
        return Cast<MainFloorShopObject>(ShopObjectData::GetInstance(id));
    }
    // Level and placement are written straight to the container, so no rule for upgrading or
    // placing is applied.
    Ref<UpgradableShopObject> Own(int id, int level, bool placed) {
        const Ref<UpgradableShopObject> container = furniture.AddContainer(Design(id));
        container->upgradeLevel = level;
        container->placed = placed;
        return container;
    }

    FurnitureInventory furniture;
};

TEST_F(FurnitureInventoryTest, ContainersAreFilteredByPlacementLevelAndDesign) {
    // A second design of the same furniture type shows that filters by type span designs, while
    // the counts for the bookshelf leave it out.
    AddDesign<MainFloorShopObject>(50, "tall_shelf").FurnitureType = ContainerArcana;
    const auto stored = Own(Bookshelf, 2, false);
    const auto standing = Own(Bookshelf, 2, true);
    Own(50, 1, true);
    Own(Crate, 3, true);

    // The shelf of design 50 falls out because of its level 1, and the crate because of its type.
    EXPECT_THAT(furniture.GetShopContainersOfType(ContainerArcana, PlacedAndNonPlaced, 2),
                ElementsAre(stored, standing));
    EXPECT_THAT(furniture.GetShopContainersOfCraftCategory(CraftCategory::Arcana, NonPlaced), ElementsAre(stored));
    // Both bookshelves have level 2, and the tie goes to the one added first.
    EXPECT_EQ(furniture.GetHighestLevelShopContainer(ContainerArcana, PlacedAndNonPlaced), stored);
    // Capacity comes from placed containers: 20 for the standing shelf of level 2 and 10 for the
    // one of level 1. The stored shelf adds nothing.
    EXPECT_EQ(furniture.GetContainerCapacity(ContainerArcana), 20 + 10);
    EXPECT_EQ(furniture.GetContainerCapacity(ContainerMaterial), 400);
    EXPECT_EQ(furniture.BoughtCount(Design(Bookshelf)), 2);
    EXPECT_EQ(furniture.InventoryCount(Design(Bookshelf)), 1);

    // The design has no level 4, and the capacity throws instead of using the highest level there
    // is.
    standing->upgradeLevel = 4;
    EXPECT_THROW(furniture.GetContainerCapacity(ContainerArcana), ArgumentOutOfRangeException);
    EXPECT_THROW_WITH(furniture.ShopContainerCount(WorkbenchArcana), ArgumentException,
                      "Unsupported Container Type WorkbenchArcana!");
    EXPECT_THROW_WITH(furniture.AddContainer(Design(Table)), ArgumentException, "'table' that isn't a container");
}

TEST_F(FurnitureInventoryTest, ThereIsOneWorkbenchOfEachKind) {
    EXPECT_EQ(furniture.GetWorkbenchTier(WorkbenchAlchemy), 0);
    // A new workbench takes its tier from startLevel, so the design is changed before it is added.
    // Tier 0 means that there is no such bench.
    Edit(Design(Cauldron)).startLevel = 2;
    furniture.AddWorkbench(Design(Cauldron));
    EXPECT_EQ(furniture.GetWorkbenchTier(WorkbenchAlchemy), 2);
    EXPECT_EQ(furniture.InventoryCount(Design(Cauldron)), 1);
    EXPECT_EQ(furniture.BoughtCount(Design(MageDesk)), 0);
    EXPECT_THROW_WITH(furniture.AddWorkbench(Design(Cauldron)), InvalidOperationException,
                      "cauldron has already been added!");

    EXPECT_EQ(FurnitureInventory::GetResourceWorkbenchType(Resource::GetInstance(TestResource::Ring)),
              WorkbenchTrinket);
    EXPECT_THROW_WITH(FurnitureInventory::GetResourceWorkbenchType(Resource::GetInstance(TestResource::Iron)),
                      ArgumentException, "Resource type Material is not craftable!");
}

TEST_F(FurnitureInventoryTest, PlacedCopiesStayBetweenNoneAndAll) {
    EXPECT_THROW_WITH(furniture.PlaceFurniture(Table), InvalidOperationException,
                      "does not have an instance with ID 8");
    furniture.AddFurniture(Table);
    // One copy is owned and none is placed, so taking one away would make the placed count
    // negative. After one is placed, a second has no copy left.
    EXPECT_THROW_WITH(furniture.RemoveFurniture(Table), InvalidOperationException, "below 0");
    furniture.PlaceFurniture(Table);
    EXPECT_THROW_WITH(furniture.PlaceFurniture(Table), InvalidOperationException, "have already been placed");
    EXPECT_EQ(furniture.PlacedCount(Design(Table)), 1);
    EXPECT_THROW(furniture.AddFurniture(77), Exception);
    // The failed call for the unknown design 77 must not leave an entry behind.
    EXPECT_EQ(furniture.furnitureCountDict.size(), 1u);
}

TEST_F(FurnitureInventoryTest, AContainerOfAnUnknownDesignFailsToRead) {
    const std::string json = ToJson(Own(Crate, 1, false));
    EXPECT_EQ(json, R"({"Id":0,"upgradeLevel":1,"placed":false,"positionOnGrid":"0,0","baseShopObject":4})");
    EXPECT_EQ(FromJson<Ref<UpgradableShopObject>>(json)->mainFloorShopObject, Design(Crate));
    // The value ":4" occurs once in the text, at baseShopObject, so this swaps the design and
    // nothing else.
    EXPECT_THROW(FromJson<Ref<UpgradableShopObject>>(ReplaceAll(json, ":4", ":77")), JsonException);
}

TEST_F(FurnitureInventoryTest, WorkbenchChargesReturnOneEachInterval) {
    WorkbenchManager benches;
    const auto bench = benches.GetWorkBenchState(CraftCategory::Alchemy);
    EXPECT_EQ(bench->GetCharges(), 5);
    // The sixth removal finds no charge and leaves the count at 0; otherwise the bench would owe
    // one.
    for (int i = 0; i < 6; ++i) {
        bench->RemoveCharge();
    }
    // A charge returns every 30 minutes from the first removal, but exactly on the mark it has not
    // arrived yet.
    clock.Set(Start.AddMinutes(30));
    EXPECT_EQ(bench->GetCharges(), 0);

    clock.Set(Start.AddMinutes(70));
    EXPECT_FALSE(benches.HasChargeForItem(CraftRecipe::GetInstance(TestResource::Potion)));
    EXPECT_TRUE(benches.HasChargeForItem(CraftRecipe::GetInstance(TestResource::Tome)));
    // At 70 minutes the marks at 30 and 60 have passed, which gives 2 charges and puts the next at
    // 90.
    EXPECT_EQ(bench->GetCharges(), 2);
    EXPECT_EQ(bench->nextRefresh, Start.AddMinutes(90));
    EXPECT_EQ(DeepCopy(benches).GetWorkBenchState(CraftCategory::Alchemy)->Charges, 2);

    clock.Set(Start.AddHours(9));
    // Nine hours would bring 18 charges, but 5 is the limit. A full bench waits for nothing, so
    // its next refresh is cleared.
    EXPECT_EQ(bench->GetCharges(), 5);
    EXPECT_EQ(bench->nextRefresh, TimeWrapper::MinValue);
}

} // namespace
} // namespace Velmor
