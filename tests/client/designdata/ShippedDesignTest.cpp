/*
 * Plays the game's rules on the shipped content, to find what loads without complaint but does not
 * work in play: missions that cannot be finished, recipes that cannot be made or sold, rewards
 * that are too large. Each test starts with the content loaded and a new save, on which a bot or
 * the rules themselves then act, with time taken from the fixture's clock. Some tests edit loaded
 * missions in place; this does not reach the next test, because the design data is unloaded and
 * read again in between.
 */
#include "client/designdata/BaseDataScriptableCollection.h"
#include "core/Lists.h"
#include "core/serial/Serializer.h"
#include "engine/base/JsonDefaultSettings.h"
#include "engine/data/customers/OrderData.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/data/player/LevelUpReward.h"
#include "engine/data/player/PlayerLevelData.h"
#include "engine/data/resources/CraftRecipe.h"
#include "engine/data/resources/ResourceExtensions.h"
#include "engine/data/shop/ShopObjectData.h"
#include "engine/data/trust/TrustOrderData.h"
#include "engine/logic/craft/CraftLogic.h"
#include "engine/logic/customers/OrderLogic.h"
#include "engine/logic/missions/DailyMissions.h"
#include "engine/logic/trust/TrustOrderLogic.h"
#include "engine/save/PlayerSave.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/city/AllianceBatchOrder.h"
#include "engine/state/craft/CraftRecipeRecord.h"
#include "engine/state/craft/CraftSlot.h"
#include "engine/state/craft/RecipeInventory.h"
#include "engine/state/customers/BaseCustomer.h"
#include "engine/state/customers/BaseOrder.h"
#include "engine/state/customers/CustomerManager.h"
#include "engine/state/missions/MissionContainer.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/shop/FloorObjectGrids.h"
#include "engine/state/shop/FurnitureInventory.h"
#include "engine/state/shop/ShopGrid.h"
#include "engine/state/trust/TrustOrders.h"
#include "tests/support/engine/RulesTest.h"
#include "tools/bot/Bot.h"
#include "tools/bot/FirstHour.h"

namespace Velmor {
namespace {

class ShippedDesign : public RulesTest {
protected:
    ShippedDesign() {
        BaseDataScriptableCollection::LoadAndInitialize(KETTLEWICK_SOURCE_DIR "/content/design");
        save = BoardPlayer::NewSave();
    }
    // Undoes the constructor's steps in reverse: the save's instances go before the design objects
    // that they may refer to.
    ~ShippedDesign() override {
        PlayerSave::UnloadInstances();
        BaseDataScriptableCollection::Unload();
    }

    // Goes through save on each call, so it still gives the right object after a test has put
    // another save in its place.
    MissionContainer& missions() const { return *save->missionSaveData->MissionContainer; }
    CraftSaveData& crafts() const { return *save->craftSaveData; }

    Ref<PlayerSave> save;
};

TEST_F(ShippedDesign, TheBotsSaveCanBeStoredAndPlayedOn) {
    ASSERT_TRUE(
        Bot(save, clock).PlayUntil(MissionDescription::instances["open_sawmill_point"], TimeSpan::FromHours(1)));

    // Acts out a restart. The running instances are dropped, the save is copied through the
    // serializer with the compressed settings, and Init runs on the copy.
    PlayerSave::UnloadInstances();
    save = DeepCopy(save, JsonDefaultSettings::GetDefaultAndLiveDataCompressedSettings());
    save->Init();
    // The copy holds this alliance already. Passing it to the setter makes sure that whatever the
    // setter does besides storing it is done for the copied object too.
    save->allianceData->SetAlliance(save->allianceData->alliance);

    // A new bot gets nothing but the copied save, so the progress made before the copy has to be
    // in it.
    EXPECT_TRUE(Bot(save, clock).PlayUntil(MissionDescription::instances["harvest_manor"], TimeSpan::FromHours(1)));
}

TEST_F(ShippedDesign, TheBotGivesUpAtADeadEndAndKeepsItsGems) {
    // The first errand asks for what a player on their own cannot do.
    Edit(MissionDescription::instances["open_chest"]).MissionType = MissionType::JoinMultiplayerAlliance;
    // The save from the constructor was made before the edit, so another is made that starts with
    // the changed errand.
    PlayerSave::UnloadInstances();
    save = BoardPlayer::NewSave();
    const auto gems = Resource::instances[ResourceNames::Gem];
    Inventory& inventory = *save->resourceSaveData->inventory;
    // Gives the bot gems that it could spend at the dead end. The check at the end accepts more
    // than 500 but not fewer.
    inventory.AddResource(ResourceExtensions::AsResourceCost(gems, 500));
    Bot bot(save, clock);

    EXPECT_FALSE(bot.PlayUntil(MissionDescription::instances["collect_coins"], TimeSpan::FromMinutes(30)));
    EXPECT_FALSE(bot.Lulls().empty());
    EXPECT_GE(inventory.GetAmount(gems), 500);
}

TEST_F(ShippedDesign, TheStartingShopMakesAndSellsEveryGoodOfTheFirstTier) {
    const ClaimMissionRewardParameters claim(*save);
    const FurnitureInventory& furniture = *save->shopGridSaveData->furnitureInventory;
    Inventory& inventory = *save->resourceSaveData->inventory;
    // One slot serves all the recipes in turn, so each craft has to be completed before the next
    // can start.
    CraftSlot& slot = *crafts().craftSlots.at(0);

    for (const auto& recipe :
         Where(CraftRecipe::instances.Values(), [](const auto& one) { return one->recipeTier == 1; })) {
        SCOPED_TRACE(recipe->Name);
        CraftRecipeRecord& record = *CraftLogic::UnlockRecipe(recipe, *crafts().recipeInventory, missions()).record;
        // Pays in exactly what the recipe costs. If the craft still cannot start, the cause is not
        // a lack of materials but something else, such as the furniture that a new save has.
        for (const ResourceAmount& cost : recipe->craftRecipeCosts) {
            inventory.AddResource(cost);
        }
        ASSERT_TRUE(CraftLogic::CanStartCraftItem(record, &slot, inventory, furniture));
        CraftLogic::StartCraftServer(record, slot, *crafts().recipeBuffManager, furniture, missions(), claim,
                                     save->allianceData->alliance);
        // Completed directly, without moving the clock on, as the crafting time is not what is
        // tested.
        CraftLogic::CompleteCraftItem(slot, inventory, missions(), claim);

        // The order is created from the recipe just crafted, and the good is in the inventory by
        // now, so it must be possible to complete it.
        const auto order = OrderLogic::CreateQuickOrder(record, *save->customerSaveData->customerManager, inventory,
                                                        std::nullopt, *crafts().recipeBuffManager);
        EXPECT_TRUE(OrderLogic::CanCompleteOrder(*order, inventory));
    }
}

TEST_F(ShippedDesign, TrustOrdersCityOrdersAndDailyMissionsCanBeDrawn) {
    for (const auto& data : TrustOrderData::instances.Values()) {
        // Drawn with the recipes of a new save, so a count of three shows that even a beginner's
        // recipes are enough to fill a trust order.
        const auto order = CustomerLogic::CreateActiveTrustOrderServer(
            data, *crafts().recipeInventory, *crafts().recipeBuffManager, missions(), clock.UtcNow());
        EXPECT_EQ(CountOf(order->subOrders), 3) << data->Name;
    }
    Alliance& city = *save->allianceData->alliance;
    city.TryImmediateUpdate();
    EXPECT_EQ(CountOf(city.GetBatchOrder(InvestmentBuildingType::TownHall)->LiveOrders()), 4);
    EXPECT_EQ(CountOf(MissionLogic::GenerateDailyMissionsServer(missions(), 0)), 4);
}

TEST_F(ShippedDesign, TheBotEarnsItsFirstThousandSilverInTheShopWithoutGems) {
    const auto gems = Resource::instances[ResourceNames::Gem];
    const int gemsAtStart = save->resourceSaveData->inventory->GetAmount(gems);
    Bot bot(save, clock);

    // PlayUntil takes a condition as well as a mission. It is met as soon as 1,000 silver has been
    // earned, and the three hours are the limit.
    ASSERT_TRUE(bot.PlayUntil([&] { return bot.SilverEarned() >= 1'000; }, TimeSpan::FromHours(3)));
    EXPECT_TRUE(missions().IsMissionCompleted(MissionDescription::instances["customers_come"]));
    EXPECT_GT(Sum(crafts().recipeInventory->playerCraftRecipes, &CraftRecipeRecord::timesCrafted), 3);
    // The errands after the first sale pay silver too, so a few orders are enough; the first tonics may go to the
    // Great Kettle's first batch rather than to the counter.
    EXPECT_GE(bot.Shopkeeper().OrdersServed() + bot.Shopkeeper().CityOrdersDelivered(), 3);
    // Gems may be gained on the way, so the balance only has to be no lower than at the start.
    EXPECT_GE(save->resourceSaveData->inventory->GetAmount(gems), gemsAtStart);
}

TEST_F(ShippedDesign, TheBotBuysAndSetsOutTheFurnitureThatAMissionAsksFor) {
    const auto fern = ShopObjectData::instances["SO_PottedFern"];
    // Turns an existing errand into one for furniture. It comes after the first errand, so the
    // save from the constructor can be used as it is, unlike in the test of the dead end.
    MissionDescription& errand = Edit(MissionDescription::instances["collect_coins"]);
    errand.MissionType = MissionType::ShopPurchaseFurniture;
    errand.TargetSpecifier = fern->Id;
    errand.TargetValue = 1;

    ASSERT_TRUE(Bot(save, clock).PlayUntil(MissionDescription::instances["collect_coins"], TimeSpan::FromHours(1)));
    const auto& placed = save->shopGridSaveData->ShopGrid->mainFloorShopObjectGrid->placedMainFloorShopObjects;
    // The mission's type speaks of a purchase only, so that the piece also stands on the main
    // floor is checked separately.
    EXPECT_TRUE(Any(placed, [&](const auto& piece) { return piece->BasePlaceableId == fern->Id; }));
}

// An errand for the city that names a building is done with whatever of its orders can be paid, here the coin order,
// though the rest of its batch asks for goods that the player cannot make.
TEST_F(ShippedDesign, TheBotPaysTheCoinOrderOfTheBuildingThatAnErrandNames) {
    MissionDescription& errand = Edit(MissionDescription::instances["collect_coins"]);
    errand.MissionType = MissionType::EarnInvestTokens;
    // TargetSpecifier is a plain number whose meaning follows from MissionType: a building here,
    // the Id of a shop object in the furniture errand.
    errand.TargetSpecifier = static_cast<int>(InvestmentBuildingType::PowerPlant);
    errand.TargetValue = 5;
    Alliance& city = *save->allianceData->alliance;
    const auto kettle = city.GetBatchOrder(InvestmentBuildingType::PowerPlant);
    const auto unknown = CraftRecipe::instances["love_potion"]->craftedResource;
    // Each order for a crafted good now asks for one love potion, while orders with another kind
    // of cost stay as they are. This leaves the coin order as one that the bot can pay.
    for (const auto& order : kettle->LiveOrders()) {
        if (order->cost.IsCraftedItemAmount()) {
            order->cost = CraftedItemAmount(unknown, 1, ItemQuality::Common);
        }
    }
    // Picked before the bot plays, so that the flag of this very order can be looked at
    // afterwards. The assertion stops the test if the batch has no such order.
    const auto coins =
        FirstOrDefault(kettle->LiveOrders(), [](const auto& order) { return !order->cost.IsCraftedItemAmount(); });
    ASSERT_TRUE(coins);

    ASSERT_TRUE(Bot(save, clock).PlayUntil(MissionDescription::instances["collect_coins"], TimeSpan::FromHours(1)));
    EXPECT_TRUE(coins->completed);
    // The errand has to be finished without any of the replaced orders, which shows that the bot
    // does not wait for a whole batch.
    EXPECT_FALSE(Any(kettle->LiveOrders(),
                     [&](const auto& order) { return order->cost.resource == unknown && order->completed; }));
}

// From a new save, without gems: a neighbour's first trust level, a city building's first level-up and another look,
// each within about the first hour, and never half a minute with nothing to do.
TEST_F(ShippedDesign, ANewcomerReachesTheFirstHoursGoalsWithoutGems) {
    const auto gems = Resource::instances[ResourceNames::Gem];
    Bot bot(save, clock);
    FirstHour hour(bot);
    const int gemsAtStart = save->resourceSaveData->inventory->GetAmount(gems);

    // The limit of 75 minutes leaves a quarter of an hour over the first hour. On failure the
    // summary is printed.
    EXPECT_TRUE(hour.Play(TimeSpan::FromMinutes(75))) << hour.Summary();
    EXPECT_GE(save->resourceSaveData->inventory->GetAmount(gems), gemsAtStart);
}

// After the first sale, and past those who are in the shop on coming in, they come one at a time, a quarter to a whole
// minute apart.
TEST_F(ShippedDesign, TheBotsCustomersComeAtTheDirectorsPace) {
    // This bot only gets the save past the first sale, and the assertion below checks that it did.
    // From then on a ShopPlayer acts on the same save and clock, one second at a time.
    Bot(save, clock).PlayUntil(MissionDescription::instances["customers_come"], TimeSpan::FromHours(1));
    ASSERT_TRUE(missions().IsMissionCompleted(MissionDescription::instances["customers_come"]));
    BoardPlayer board(save, clock);
    ShopPlayer shop(board);
    const auto waiting = [&] { return CountOf(save->customerSaveData->customerManager->activeCustomers); };

    std::vector<DateTime> arrivals;
    int atCounter = 0;
    // Looks once a second for at most ten minutes, and ends early when all active customers stand
    // at the counter, as no further arrival is left to time.
    for (int second = 0; second < 600 && atCounter < waiting(); ++second) {
        shop.LookAround();
        // Only a count above the highest so far is an arrival. Looks that find 2, 2 and 3
        // customers record two times, the first of which stands for both customers found on coming
        // in.
        if (const int now = CountOf(shop.CustomersAtCounter()); now > atCounter) {
            atCounter = now;
            arrivals.push_back(clock.UtcNow());
        }
        // Moves the clock on from which the arrivals take their time.
        board.Wait(TimeSpan::FromSeconds(1));
    }
    ASSERT_GE(CountOf(arrivals), 2);
    for (size_t next = 1; next < arrivals.size(); ++next) {
        const double gap = (arrivals[next] - arrivals[next - 1]).TotalSeconds();
        EXPECT_GE(gap, ShopPlayer::FewestSecondsBetweenCustomers);
        // With one look a second an arrival may be noticed up to a second late, which the added 1
        // allows for.
        EXPECT_LE(gap, ShopPlayer::MostSecondsBetweenCustomers + 1);
    }
}

// Of several levels gained at once only the last is rewarded.
TEST_F(ShippedDesign, NoOrderPaysForAWholeLevel) {
    const auto& steps = PlayerLevelData::instance->levels;
    for (const auto& reward : LevelUpReward::instances.Values()) {
        for (const auto& recipe : reward->UnlockedRecipes) {
            // Takes the best case: the highest value comes from Epic quality, with the trust
            // order's bonus applied below.
            const float best =
                CraftRecipeRecord(recipe).GetExperienceValue(ItemQuality::Epic, *crafts().recipeBuffManager);
            // The limit is the step of the level that unlocks the recipe. If a recipe gave 100 and
            // the bonus were 1.5, that step would have to be above 150.
            EXPECT_LT(best * OrderData::instance->trustOrderRewardBonus, steps.at(reward->Level).NextLevelExperience)
                << recipe->Name;
        }
    }
}

} // namespace
} // namespace Velmor
