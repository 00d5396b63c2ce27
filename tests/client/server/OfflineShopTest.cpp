/*
 * Sends shop, craft and customer requests on behalf of a test save and compares the answers with
 * an expected verdict, reason or time. A test puts designs and items into the shared save, asks,
 * and reads the answer. The tests rely on an OK leaving that save as it was, so where a later step
 * builds on an earlier one, the test makes the change itself by calling the logic or storing the
 * answer. The craft tests turn this round: the change is predicted on the save first, and the
 * request must still be judged on the state before it. Requests made through the wrappers have
 * their answers checked after RunFrames.
 */
#include <set>

#include "client/server/ValidationRequestCallbackHandler.h"
#include "client/server/clients/ShopClients.h"
#include "client/server/wrappers/ShopValidation.h"
#include "core/Lists.h"
#include "engine/data/buyables/BoardBuyables.h"
#include "engine/data/buyables/OfferBuyables.h"
#include "engine/data/buyables/ShopBuyables.h"
#include "engine/data/customers/OrderData.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/data/shop/ShopObjectData.h"
#include "engine/data/shop/ShopSkinData.h"
#include "engine/data/trust/StoryChainData.h"
#include "engine/data/trust/TrustOrderData.h"
#include "engine/logic/craft/CraftLogic.h"
#include "engine/logic/shop/ShopGridLogic.h"
#include "engine/logic/trust/StoryChainLogic.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/city/InvestmentBuildingState.h"
#include "engine/state/craft/CraftRecipeRecord.h"
#include "engine/state/craft/CraftSlot.h"
#include "engine/state/craft/RecipeInventory.h"
#include "engine/state/customers/BaseCustomer.h"
#include "engine/state/customers/CustomerManager.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "engine/state/missions/MissionContainer.h"
#include "engine/state/shop/ShopGrid.h"
#include "engine/state/trust/TrustOrders.h"
#include "engine/state/trust/UnlockedTrustCharacter.h"
#include "tests/client/server/OfflineTest.h"
#include "tests/support/engine/RulesTest.h"
#include "tests/support/engine/ShopDesign.h"

namespace Velmor {
namespace {

using namespace TestResource;
using enum ShopOrientation;
using enum PlaceableType;

/// A purchase, as "OK" or as the reason for its refusal.
#define BUY(operation, request) Verdict(ASK(BaseResponse, IBuyableClient, operation(request, {})))
/// The same for a change to the shop's plan.
#define CHANGE(operation, request) Verdict(ASK(BaseResponse, IShopGridClient, operation(request, {})))

class OfflineShopTest : public OfflineTest {
protected:
    // One id serves for the character, her order and her story, which are designs of different
    // types. A test that passes it therefore cannot tell a character id from a story id.
    static constexpr int Ada = 701;

    // The status decides before the message is looked at, so an OK hides whatever DebugMessage
    // came with it. A refusal without a message becomes the bare word "refused", and a test
    // expecting that word also pins that no reason was given.
    static std::string Verdict(const Ref<BaseResponse>& answer) {
        return answer->status == OK ? "OK" : answer->DebugMessage.value_or("refused");
    }
    static Ref<BuyableValidationData> Offer(int id) { return MakeRef<BuyableValidationData>(id); }
    static CustomerManager& customers() { return *save().customerSaveData->customerManager; }
    static MissionContainer& missions() { return *save().missionSaveData->MissionContainer; }

    // Returns the record looked up in the inventory after adding it, so a prediction made with it
    // changes the save's own record.
    static CraftRecipeRecord& LearnPotion() {
        RecipeInventory& recipes = *save().craftSaveData->recipeInventory;
        recipes.AddCraftRecipeRecord(MakeRef<CraftRecipeRecord>(CraftRecipe::GetInstance(Potion)));
        return *recipes.GetRecord(Potion);
    }

    /// She orders two potions, and at 100 trust tells a story that takes one.
    static UnlockedTrustCharacter& MeetAda() {
        TrustCharacterData& ada = AddDesign<TrustCharacterData>(Ada, "ada");
        // A trustProgress of 100 reaches level 1, the level her story asks for. The order names
        // level 1 too, yet the trust order test activates it without raising her progress.
        ada.levelRequirements = {{100}, {200}};
        TrustOrderData& order = AddDesign<TrustOrderData>(Ada, "ada_order");
        order.trustCharacter = &ada;
        order.trustLevel = 1;
        // The chained assignment gives the three slots the same single entry, and equal minimum
        // and maximum leave 2 as the one possible amount.
        order.firstSubOrderSlot = order.secondSubOrderSlot = order.thirdSubOrderSlot = {
            {.craftSubcategory = ResourceSubType::Potion, .craftTier = 1, .minAmount = 2, .maxAmount = 2}};
        AddDesign<StoryChainData>(Ada, "ada_story", [&](StoryChainData& story) {
            story.trustCharacter = &ada;
            story.trustCharacterLevel = 1;
            // With a single sub-order, completing index 0 completes the whole story.
            story.subOrders = {{Resource::GetInstance(Potion), 1, ItemQuality::Common}};
        });
        auto& characters = save().trustCharacterSaveData->unlockedTrustCharacters;
        // The reference is to the character held by the save, so raising trustProgress through it
        // changes what later requests see.
        return *characters.emplace_back(MakeRef<UnlockedTrustCharacter>(&ada));
    }
};

TEST_F(OfflineShopTest, ARoomMustFitAndBePaidForAndOnlyThenCanBeMovedAndRemoved) {
    const auto place = [](Point at) { return MakeRef<AddShopPlaceableValidationData>(TestShop::Nook, at, Up, Module); };
    // The move starts from (4, 0) whatever the target, so it needs a room standing there in the
    // save.
    const auto move = [](Point to) { return MakeRef<MoveShopPlaceableValidationData>(Point(4, 0), to, Up, Module); };
    const auto remove = [](Point at, PlaceableType type) {
        return MakeRef<RemoveShopPlaceableValidationData>(at, type);
    };

    // Tiles are lacking here as well, as the next refusal shows, so this message proves that the
    // fit is judged before the price.
    EXPECT_EQ(CHANGE(PlaceShopPlaceable, place({1, 1})), "Could not place module");
    EXPECT_EQ(CHANGE(PlaceShopPlaceable, place({4, 0})), "Could not afford floor tiles needed to place module");
    Give(FloorTile, 4);
    EXPECT_EQ(CHANGE(PlaceShopPlaceable, place({4, 0})), "OK");
    // The OK above placed nothing in the save, so there is no room at (4, 0) to remove yet.
    EXPECT_EQ(CHANGE(RemoveShopPlaceable, remove({4, 0}, Module)), "Can't remove this module from it's position");

    ShopGridSaveData& shop = *save().shopGridSaveData;
    // Carries out the placement that was merely approved, giving the move and remove requests
    // below a room to work on.
    ShopGridLogic::PlaceModule(PlacedShopObject::CreatePlaceable<PlacedModule>(TestShop::Nook, {4, 0}, Up),
                               *shop.ShopGrid, *shop.furnitureInventory, *save().resourceSaveData->inventory,
                               missions(), ClaimMissionRewardParameters(save()));
    EXPECT_EQ(CHANGE(MoveShopPlaceable, move({4, 1})), "OK");
    // The approved move to (4, 1) was not carried out either, so the room still stands at (4, 0),
    // both for this request and for the removal after it.
    EXPECT_EQ(CHANGE(MoveShopPlaceable, move({3, 0})), "Can't place module on new requested position & orientation");
    EXPECT_EQ(CHANGE(RemoveShopPlaceable, remove({4, 0}, Module)), "OK");
    EXPECT_EQ(CHANGE(RemoveShopPlaceable, remove({1, 1}, MainFloor)), "OK");
    EXPECT_EQ(CHANGE(RemoveShopPlaceable, remove({0, 0}, MainFloor)), "refused");
}

TEST_F(OfflineShopTest, OnlyOwnedSkinsGoOntoFloorsAndWallsThatExist) {
    const auto floor = [](int skin, Point tile) {
        return MakeRef<SetFloorSkinValidationData>(OrderedMap<int, std::vector<Point>>{{skin, {tile}}});
    };
    const auto wall = [](int skin, Point tile) {
        // A wall is named by its tile and a side; the side is fixed to Left, so the cases differ
        // in skin and tile alone.
        return MakeRef<SetWallpapersValdationData>(OrderedMap<int, std::vector<RoomWall>>{{skin, {{tile, Left}}}});
    };
    EXPECT_EQ(CHANGE(SetFloorSkins, floor(TestShop::Planks, {0, 0})), "OK");
    EXPECT_THAT(CHANGE(SetFloorSkins, floor(TestShop::Planks, {8, 9})), testing::HasSubstr("on a point (8,9) without"));
    // The tile is one that just took planks, which leaves the missing marble as the sole ground
    // for refusal. The damask case below does the same for walls.
    EXPECT_THAT(CHANGE(SetFloorSkins, floor(TestShop::Marble, {0, 0})), testing::HasSubstr("FloorSkin with Id [22]"));
    EXPECT_EQ(CHANGE(SetWallpapers, wall(TestShop::Plaster, {0, 0})), "OK");
    EXPECT_THAT(CHANGE(SetWallpapers, wall(TestShop::Plaster, {2, 1})), testing::HasSubstr("(x=2, y=1, Left)"));
    EXPECT_THAT(CHANGE(SetWallpapers, wall(TestShop::Damask, {0, 0})), testing::HasSubstr("Wallpaper with Id [24]"));
}

TEST_F(OfflineShopTest, EachKindOfPurchaseGoesThroughOnceItCanBePaid) {
    const ResourceAmount price = Amount(Silver, 5000);
    AddDesign<ResourceBuyable>(901, "purse").baseCost = price;
    AddDesign<MergeEnergyBuyable>(902, "refill").baseCost = price;
    auto& gift = AddDesign<TrustPackBuyable>(903, "gift");
    gift.baseCost = price;
    // Meeting Ada also unlocks her in the save, so the trust pack is for a character the player
    // already has.
    gift.character = MeetAda().trustCharacter;
    // These offers come with the test shop, and their prices are overwritten so that one gift of
    // silver is enough for whichever is asked for.
    for (const int id : {TestShop::OfferOf(TestShop::Table), TestShop::OfferOf(TestShop::Marble), TestShop::Upgrade,
                         TestShop::TilesForSilver}) {
        Edit(Buyable::GetInstance(id)).baseCost = price;
    }
    const auto upgrade = MakeRef<ShopObjectUpgradeBuyableValidationData>(TestShop::Upgrade, Point(3, 3), MainFloor);
    const auto buyAll = [&] {
        return std::vector{BUY(PurchaseResourceBuyable, Offer(901)),
                           BUY(PurchaseMergeEnergyBuyable, Offer(902)),
                           BUY(PurchaseTrustPackBuyable, Offer(903)),
                           BUY(PurchaseShopObjectBuyable, Offer(TestShop::OfferOf(TestShop::Table))),
                           BUY(PurchaseShopSkinBuyable, Offer(TestShop::OfferOf(TestShop::Marble))),
                           BUY(PurchaseShopObjectUpgradeBuyable, upgrade),
                           BUY(PurchaseFloorTileBuyable, Offer(TestShop::TilesForSilver))};
    };
    // The reasons differ from one kind of purchase to another, so the check is just that none of
    // them passes.
    EXPECT_THAT(buyAll(), testing::Each(testing::Ne("OK")));
    Give(Silver, 5000);
    // Seven purchases at 5000 would cost 35000, yet 5000 covers them because an approved purchase
    // takes no silver from the save. Were the answers to start charging, the later ones would fail
    // here.
    EXPECT_THAT(buyAll(), testing::Each("OK"));
}

TEST_F(OfflineShopTest, APurchaseThatCanBePaidStillMeetsItsConditions) {
    // Money comes first, so the refusals below must stem from the conditions and not from the
    // price.
    Give(Silver, 5000);
    Give(Gem, 500);

    Edit(ShopObjectData::GetInstance(TestShop::Table)).investmentBuildingLevelRequirement = 1;
    EXPECT_EQ(BUY(PurchaseShopObjectBuyable, Offer(TestShop::OfferOf(TestShop::Table))), "refused");
    // The tokens lift the town hall to at least level 1, which turns the same offer from refused
    // to OK.
    alliance().GetInvestmentState(InvestmentBuildingType::TownHall)->AddBuildingTokens(100);
    EXPECT_EQ(BUY(PurchaseShopObjectBuyable, Offer(TestShop::OfferOf(TestShop::Table))), "OK");

    ShopSkinData& marble = Edit(ShopSkinData::GetInstance(TestShop::Marble));
    marble.levelRequirementType = ShopLevelRequirement::Player;
    marble.levelRequirement = 4;
    EXPECT_EQ(BUY(PurchaseShopSkinBuyable, Offer(marble.buyable->Id)),
              "Hadn't passed requirement type Player with level 4 in ShopSkinData 22");

    // The hall has 16 tiles, a pack 4, and the floor may have 40.
    Give(FloorTile, 20);
    EXPECT_EQ(BUY(PurchaseFloorTileBuyable, Offer(TestShop::TilesForSilver)), "OK");
    Give(FloorTile, 1);
    EXPECT_THAT(BUY(PurchaseFloorTileBuyable, Offer(TestShop::TilesForSilver)), testing::HasSubstr("exceed"));

    // The request names the quality the potion has now, so it is refused until a rare potion is in
    // the inventory.
    const auto polish = MakeRef<UpgradeCraftedItemQualityBuyableValidationData>(
        TestShop::QualityUpgrade, CraftedItemAmount(Resource::GetInstance(Potion), 1, ItemQuality::Rare));
    EXPECT_THAT(BUY(PurchaseUpgradeCraftedItemQualityBuyable, polish), testing::EndsWith("from quality Rare"));
    Give(Potion, 1, ItemQuality::Rare);
    EXPECT_EQ(BUY(PurchaseUpgradeCraftedItemQualityBuyable, polish), "OK");
}

TEST_F(OfflineShopTest, APredictedCraftIsCountedOnceSoNoBoostComesEarly) {
    // The first entry is empty and the second shortens the crafting time, so a craft counted twice
    // could show up as a completion time under ten minutes.
    Edit(CraftRecipe::GetInstance(Potion)).craftBoosts = {{}, {CraftBoostType::DecreaseCompletionTime, 50}};
    CraftRecipeRecord& recipe = LearnPotion();
    CraftSlot& slot = *save().craftSaveData->craftSlots.front();
    Give(AlchemyHerbs, 4);

    // Must be taken before the prediction, which changes the recipe, the slot and the inventory.
    // The request is then judged on this state; on the predicted one the craft would already be
    // counted.
    const MockSaveSnapshot before = SaveManager::SnapshotMockSave();
    CraftLogic::StartCraftItemClient_Predict(recipe, slot, *save().shopGridSaveData->furnitureInventory, missions(),
                                             ClaimMissionRewardParameters(save()));
    Ref<StartCraftServerResponse> started;
    // The callback has to run before this call returns, since the answer it stores is dereferenced
    // right below.
    SaveManager::SendOnSnapshot(before, [&] {
        started =
            ASK(StartCraftServerResponse, ICraftClient, StartCraftItem(MakeRef<StartCraftValidationData>(Potion), {}));
    });

    EXPECT_EQ(started->craftSlotId, slot.Id);
    EXPECT_EQ(started->craftAmount, 1);
    EXPECT_EQ(started->previouslyCrafted, clock.UtcNow());
    EXPECT_EQ(started->completionTime, clock.UtcNow().AddMinutes(10));
}

TEST_F(OfflineShopTest, ACraftPredictedThroughTheWrapperIsCountedOnce) {
    Edit(CraftRecipe::GetInstance(Potion)).craftBoosts = {{}, {CraftBoostType::DecreaseCompletionTime, 50}};
    CraftRecipeRecord& recipe = LearnPotion();
    CraftSlot& slot = *save().craftSaveData->craftSlots.front();
    // Twice the herbs that suffice for one craft in the test above, so a second craft would not
    // fail for want of herbs.
    Give(AlchemyHerbs, 8);
    const DateTime start = clock.UtcNow();
    // Collects the answers instead of keeping the last, so the single expected pair also proves
    // that the callback ran once.
    std::vector<std::pair<int, DateTime>> answers;
    CraftValidationWrapper::StartCraftItem(
        *CraftRecipe::GetInstance(Potion),
        [&] {
            CraftLogic::StartCraftItemClient_Predict(recipe, slot, *save().shopGridSaveData->furnitureInventory,
                                                     missions(), ClaimMissionRewardParameters(save()));
        },
        [&](const StartCraftServerResponse& answer) {
            answers.emplace_back(answer.craftAmount, answer.completionTime);
        });

    RunFrames();
    EXPECT_THAT(answers, testing::ElementsAre(std::pair(1, start.AddMinutes(10))));
    // An answered request must not linger as pending.
    EXPECT_FALSE(ValidationRequestCallbackHandler::Instance()->OnGoingRequests());
}

TEST_F(OfflineShopTest, ASaleIsPredictedAtOnceToldOnceWhenSentAndLeavesACraftMeanwhileCountedOnce) {
    Edit(CraftRecipe::GetInstance(Potion)).craftBoosts = {{}, {CraftBoostType::DecreaseCompletionTime, 50}};
    CraftRecipeRecord& recipe = LearnPotion();
    CraftSlot& slot = *save().craftSaveData->craftSlots.front();
    Give(AlchemyHerbs, 4);
    const DateTime start = clock.UtcNow();
    int predicted = 0;
    int told = 0;
    std::vector<DateTime> crafts;

    // The prediction runs inside this call, while the request waits in the returned object until
    // Send. The answer's status is ignored; the test counts how often it arrives.
    const PredictedRequest sale =
        CustomerValidationWrapper::CompleteOrder(7, [&] { ++predicted; }, [&](const BaseResponse&) { ++told; });
    EXPECT_EQ(predicted, 1);
    EXPECT_FALSE(ValidationRequestCallbackHandler::Instance()->OnGoingRequests()) << "Nothing is sent before Send.";
    // Starts a craft between the sale's prediction and its sending. The two overlap, and neither
    // may make the craft count twice.
    CraftValidationWrapper::StartCraftItem(
        *CraftRecipe::GetInstance(Potion),
        [&] {
            CraftLogic::StartCraftItemClient_Predict(recipe, slot, *save().shopGridSaveData->furnitureInventory,
                                                     missions(), ClaimMissionRewardParameters(save()));
        },
        [&](const StartCraftServerResponse& answer) { crafts.push_back(answer.completionTime); });
    sale.Send();
    // A copy must know that the sale has already been sent: its Send adds no second request, so
    // told stays at 1.
    const PredictedRequest copy = sale;
    copy.Send();
    RunFrames();

    EXPECT_EQ(told, 1);
    EXPECT_THAT(crafts, testing::ElementsAre(start.AddMinutes(10)));
    // Sending and answering must not run the prediction again.
    EXPECT_EQ(predicted, 1);
}

TEST_F(OfflineShopTest, APredictionThatFailsSendsNothingAndOneThatSendsNothingThrows) {
    int sent = 0;
    // A prediction that returns false stops the process: the sending callback is not called and
    // the result is false.
    EXPECT_FALSE(CraftValidationWrapper::PredictThenSend([] { return false; }, [&] { ++sent; }));
    EXPECT_EQ(sent, 0);

    // A prediction without a return value counts as successful, so the sending callback runs and
    // sent becomes 1. It starts no request, though, and that is what throws.
    EXPECT_THROW(CraftValidationWrapper::PredictThenSend([] {}, [&] { ++sent; }), InvalidOperationException);
    EXPECT_EQ(sent, 1);
    EXPECT_FALSE(ValidationRequestCallbackHandler::Instance()->OnGoingRequests());
}

TEST_F(OfflineShopTest, CustomersComeAndAChatGoesEitherWay) {
    LearnPotion();
    // The answer merely describes the new customers, so they are stored in the save for the chats
    // to find.
    customers().activeCustomers =
        ASK(CreateCustomersResponse, ICustomerClient, CreateCustomers(clock.UtcNow(), {}))->CreatedCustomers;
    const int id = customers().activeCustomers.at(0)->customerId;

    std::set<int> outcomes;
    // Repeated chats with one customer work because the answers are not applied. The set must end
    // up holding both outcomes; if they were equally likely, 20 chats would miss one in about 2 of
    // 1,048,576 runs.
    for (int chat = 0; chat < 20; ++chat) {
        const auto answer = ASK(ChatWithCustomerResponse, ICustomerClient, ChatWithCustomer(Id(id), {}));
        EXPECT_EQ(answer->customerIndex, id);
        outcomes.insert(answer->randomMultiplier);
    }
    EXPECT_THAT(outcomes, testing::ElementsAre(-1, 1));

    EXPECT_ANY_THROW(Client<ICustomerClient>().ChatWithCustomer(Id(99), {}));
    // A request that throws must not leave events switched off for whatever runs next.
    EXPECT_TRUE(CallEventState::CallEvents);
}

TEST_F(OfflineShopTest, ATrustOrderIsActivatedAndCanBeFinishedOnceItHasRunOut) {
    LearnPotion();
    MeetAda();
    const MissionDescription& tutorial = AddDesign<MissionDescription>(501, "first trust order");
    // Names the tutorial mission that the save then lists as completed, so the tutorial does not
    // stand in the way of the order.
    Edit(OrderData::instance).trustOrderTutorialCompleteMissionId = tutorial.Id;
    missions().completedMissions.emplace(tutorial.Id, &tutorial);
    const auto activated = ASK(ActivatedTrustOrderResponse, ICustomerClient, ActivateTrustOrder({}));
    // Stops the test on a refusal, since the lines below use the order carried by the answer.
    ASSERT_EQ(activated->status, OK);
    // Windows count from 0, so 12 / 8 = 1.
    EXPECT_EQ(activated->trustWindow, 1) << "Noon lies in the second eight hours";
    customers().currentTrustOrder = activated->activeTrustOrder;

    // The rejection is approved but not applied, so the order remains active for the finish
    // requests below.
    EXPECT_EQ(ASK(BaseResponse, ICustomerClient, RejectTrustOrder({}))->status, OK);
    // Refused while the order still has time left; two hours later the same request passes.
    EXPECT_EQ(ASK(BaseResponse, ICustomerClient, FinishTrustOrder({}))->status, Refused);
    clock.Advance(TimeSpan::FromHours(2));
    EXPECT_EQ(ASK(BaseResponse, ICustomerClient, FinishTrustOrder({}))->status, OK);
}

TEST_F(OfflineShopTest, EachStepOfAStoryWaitsForItsCondition) {
    UnlockedTrustCharacter& ada = MeetAda();
    const ClaimMissionRewardParameters claim(save());

    EXPECT_EQ(ASK(BaseResponse, ICustomerClient, StartStoryChain(Id(Ada), {}))->status, Refused);
    ada.trustProgress = 100;
    EXPECT_EQ(ASK(BaseResponse, ICustomerClient, StartStoryChain(Id(Ada), {}))->status, OK);
    // Starts the story in the save, which the approved request did not do, so that there is a
    // sub-order to complete.
    CustomerLogic::StartStoryChain(Ada, customers(), save().trustCharacterSaveData->unlockedTrustCharacters, missions(),
                                   claim);

    EXPECT_EQ(ASK(BaseResponse, ICustomerClient, CompleteStorySubOrder(Id(0), {}))->status, Refused);
    // Matches the sub-order in item, amount and quality.
    Give(Potion, 1, ItemQuality::Common);
    EXPECT_EQ(ASK(BaseResponse, ICustomerClient, CompleteStorySubOrder(Id(0), {}))->status, OK);

    // The sub-order was approved but is still open in the save, so the story cannot finish yet.
    EXPECT_EQ(ASK(BaseResponse, ICustomerClient, FinishStoryChain({}))->status, Refused);
    // Completes it for real with the potion from above, which the approved request left in the
    // inventory.
    CustomerLogic::CompleteStorySubOrder(0, customers(), *save().resourceSaveData->inventory, missions(), claim);
    EXPECT_EQ(ASK(BaseResponse, ICustomerClient, FinishStoryChain({}))->status, OK);
}

} // namespace
} // namespace Velmor
