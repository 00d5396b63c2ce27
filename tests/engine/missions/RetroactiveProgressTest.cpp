/*
 * Tests the progress that a retroactive mission takes from what the save already holds. Each test
 * arranges one part of the save, such as the board, the trust characters or the alliance, and asks
 * Shown for the value that a new mission would get. The answer is a count or level for some
 * mission types and a plain yes for others, and a mission is left untouched when the save has
 * nothing to tell.
 */
#include "engine/logic/missions/RetroactiveProgress.h"
#include "engine/state/board/AreaRecords.h"
#include "engine/state/board/DiscoveryBook.h"
#include "engine/state/board/items/Foundation.h"
#include "engine/state/board/items/Mansion.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/craft/RecipeInventory.h"
#include "engine/state/shop/FurnitureInventory.h"
#include "engine/state/trust/UnlockedTrustCharacter.h"
#include "tests/engine/missions/MissionTest.h"

namespace Velmor {
namespace {

using enum MissionType;

class RetroactiveProgress : public MissionTest {
protected:
    // Progress never gives a negative value here, so -1 tells a mission that was left alone from
    // one set to 0.
    static constexpr int Unchanged = -1;
    static constexpr int Complete = 1;

    /// The value that the save gives a retroactive mission.
    int Shown(MissionType type, int target, int goal = Complete) {
        // A new mission for each call, so no earlier answer carries over.
        const Ref<ActiveMission> mission = Watch(type, target, goal);
        Edit(mission->Description()).Retroactive = true;
        mission->CurrentValue = Unchanged;
        MissionLogic::SetRetroactiveMissionProgress({mission}, *save);
        return mission->CurrentValue;
    }

    template <class Item>
    Item& AloneOnTheBoard(const GridItemData& design) {
        // Replaces the whole board, so the item placed before is gone. The board keeps the new one
        // alive, and the returned reference holds until the next replacement.
        const Ref<Item> item = MakeRef<Item>();
        item->componentData = &design;
        grid().gridTileItems = {{&m_tile, item}};
        return *item;
    }

    static Ptr<const MainFloorShopObject> Furniture(int id, FurnitureType type) {
        MainFloorShopObject& design = AddDesign<MainFloorShopObject>(id, Format("furniture_{0}", id));
        design.FurnitureType = type;
        return &design;
    }

private:
    // The board is keyed by this tile's address, so the tile has to outlive the call that places
    // the item.
    GridTile m_tile;
};

TEST_F(RetroactiveProgress, ComesFromTheDiscoveryBookAndTheRemainingAreas) {
    EXPECT_EQ(Shown(MergeCreateItem, acorn->Id), Unchanged);
    grid().discoveryBook->discoveryBookDict[acorn->Id] = DiscoveryBookIndexState::Redeemed;
    EXPECT_EQ(Shown(MergeCreateItem, acorn->Id), Complete);
    // The book shows that the item was made, not how often, so it cannot answer for a goal of 2.
    EXPECT_EQ(Shown(MergeCreateItem, acorn->Id, 2), Unchanged);
    EXPECT_EQ(Shown(MergeCreateItem, 0), Unchanged);

    // These lists hold the areas still closed. An Id missing from its list counts as opened, which
    // is why 7002 passes as lifted clouds.
    grid().cloudAreas = {MakeRef<CloudAreaRecord>(true, &AddDesign<CloudArea>(7001, "far_cloud"))};
    grid().lockedAreas = {MakeRef<LockedAreaRecord>(true, &AddDesign<LockedArea>(7002, "far_field"))};
    EXPECT_EQ(Shown(MergeLiftClouds, 7001), Unchanged);
    EXPECT_EQ(Shown(MergeLiftClouds, 7002), Complete);
    EXPECT_EQ(Shown(MergeUnlockArea, 7001), Complete);
    EXPECT_EQ(Shown(MergeUnlockArea, 7002), Unchanged);
}

TEST_F(RetroactiveProgress, FollowsAFoundationIntoItsMansion) {
    FoundationData& foundation = AddDesign<FoundationData>(7010, "mill_foundation");
    MansionData& mansion = AddDesign<MansionData>(7011, "mill");
    // The shared merge type is the one link between the two designs.
    foundation.mergeType = mansion.mergeType = "mill";
    // Two spawn lists make level 2 the highest.
    mansion.dynamicSpawnLists.resize(2);
    EXPECT_EQ(Shown(FoundationAddedHouses, 7010, 4), Unchanged);

    AloneOnTheBoard<Foundation>(foundation).itemsPlaced = 3;
    EXPECT_EQ(Shown(FoundationAddedHouses, 7010, 4), 3);

    Mansion& built = AloneOnTheBoard<Mansion>(mansion);
    // The foundation has left the board, but its mansion proves that it was filled, so the full
    // goal of 4 is shown.
    EXPECT_EQ(Shown(FoundationAddedHouses, 7010, 4), 4);
    EXPECT_EQ(Shown(MergeMansionMaxLevel, 7011), Unchanged);
    built.currentLevel = 2;
    EXPECT_EQ(Shown(MergeMansionMaxLevel, 7011), Complete);
    EXPECT_EQ(Shown(MergeMansionMaxLevel, 7010), Unchanged);
}

TEST_F(RetroactiveProgress, ComesFromLevelSlotsAndRecipes) {
    player().playerLevel = 4;
    save->craftSaveData->recipeInventory->playerCraftRecipes = {
        MakeRef<CraftRecipeRecord>(CraftRecipe::GetInstance(TestResource::Elixir))};

    // The level is shown as it is, not cut to the goal of 1.
    EXPECT_EQ(Shown(PlayerLevelReached, 0), 4);
    EXPECT_EQ(Shown(PurchaseCraftSlot, 0), 1);
    EXPECT_EQ(Shown(UnlockAnyRecipeThatContainsMaterial, TestResource::AlchemyHerbs), Complete);
    // The owned recipe uses herbs but no mage paper.
    EXPECT_EQ(Shown(UnlockAnyRecipeThatContainsMaterial, TestResource::MagePaper), Unchanged);
}

TEST_F(RetroactiveProgress, ComesFromUnlockedTrustCharacters) {
    const auto character = MakeRef<UnlockedTrustCharacter>(&AddDesign<TrustCharacterData>(7001, "miller"));
    EXPECT_EQ(Shown(TrustCharacterUnlock, 7001), Unchanged);
    EXPECT_EQ(Shown(TrustLevelReached, 7001), Unchanged);

    save->trustCharacterSaveData->unlockedTrustCharacters.push_back(character);
    EXPECT_EQ(Shown(TrustCharacterUnlock, 7001), Complete);
    // Unlocking the character is not enough. The order counts as complete once the trust level has
    // risen.
    EXPECT_EQ(Shown(TrustOrderComplete, 7001), Unchanged);

    character->trustLevel = 3;
    EXPECT_EQ(Shown(TrustOrderComplete, 7001), Complete);
    EXPECT_EQ(Shown(TrustLevelReached, 7001), 3);
    // At level 3 two story orders have been started, and the third counts only when its chain is
    // in progress.
    EXPECT_EQ(Shown(TrustStartStoryOrder, 7001), 2);
    character->storyChainInProgress = true;
    EXPECT_EQ(Shown(TrustStartStoryOrder, 7001), 3);
}

TEST_F(RetroactiveProgress, KnowsFurnitureByItsDesign) {
    save->shopGridSaveData->furnitureInventory = MakeRef<FurnitureInventory>();
    FurnitureInventory& owned = *save->shopGridSaveData->furnitureInventory;
    // Two racks of one design at levels 1 and 3: purchases count both, while the upgrade takes the
    // higher level.
    const auto rack = Furniture(7001, FurnitureType::ContainerAlchemy);
    owned.AddContainer(rack)->upgradeLevel = 1;
    owned.AddContainer(rack)->upgradeLevel = 3;
    // Same furniture type at a higher level, but another design, so it must not raise the answers
    // for 7001.
    owned.AddContainer(Furniture(7002, FurnitureType::ContainerAlchemy))->upgradeLevel = 5;
    owned.AddWorkbench(Furniture(7003, FurnitureType::WorkbenchArcana))->upgradeLevel = 4;
    owned.AddFurniture(Furniture(7004, FurnitureType::None)->Id);
    // Registered but not owned, so questions about it leave the mission unchanged.
    Furniture(7005, FurnitureType::WorkbenchAlchemy);

    EXPECT_EQ(Shown(ShopPurchaseFurniture, 7001), 2);
    EXPECT_EQ(Shown(ShopPurchaseFurniture, 7004), 1);
    EXPECT_EQ(Shown(ShopPurchaseFurniture, 7005), Unchanged);
    EXPECT_EQ(Shown(ShopUpgradeContainer, 7001), 3);
    EXPECT_EQ(Shown(ShopUpgradeContainer, 7005), Unchanged);
    EXPECT_EQ(Shown(ShopUpgradeWorkbench, 7003), 4);
    EXPECT_EQ(Shown(ShopUpgradeWorkbench, 7005), Unchanged);
}

TEST_F(RetroactiveProgress, ComesFromTheAllianceIfThereIsOne) {
    // These missions name the building by its enum value, and 0 asks for all buildings together.
    constexpr int Bank = static_cast<int>(InvestmentBuildingType::Bank);
    alliance().GetAllinceInvestment(InvestmentBuildingType::Bank)->AddBuildingTokens(350);
    alliance().GetAllinceInvestment(InvestmentBuildingType::Academy)->AddBuildingTokens(7);

    EXPECT_EQ(Shown(CityReachInvestmentLevel, Bank), 1);
    EXPECT_EQ(Shown(EarnInvestTokens, Bank), 350);
    // The sum over the buildings: 350 + 7.
    EXPECT_EQ(Shown(EarnInvestTokens, 0), 357);
    // A building without tokens leaves the mission alone instead of setting it to 0.
    EXPECT_EQ(Shown(EarnInvestTokens, static_cast<int>(InvestmentBuildingType::Tailor)), Unchanged);

    save->allianceData->SetAlliance(nullptr);
    EXPECT_EQ(Shown(EarnInvestTokens, 0), Unchanged);
}

} // namespace
} // namespace Velmor
