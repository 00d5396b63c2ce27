/*
 * Sends the client's requests one at a time to a local test server and compares what arrives with
 * a table: path, HTTP method, JSON body, content type, authorization header and the row version
 * left behind. Each table row pairs a lambda that makes one request with the body expected from it
 * and the answer the server is to give. The fixture logs in and prepares the game objects first,
 * and their ids and positions come back as numbers in the expected bodies. The single test resets
 * the row version and the server's record before each row, so that the comparison starts from
 * known values.
 */
#include "client/frame/save/SaveManager.h"
#include "client/server/login/PlayerInitializationValidationWrapper.h"
#include "client/server/online/BoardHttpClients.h"
#include "client/server/online/ShopHttpClients.h"
#include "client/server/wrappers/AllianceValidation.h"
#include "client/server/wrappers/BoardValidation.h"
#include "client/server/wrappers/LiveOpsValidation.h"
#include "client/server/wrappers/ProgressValidation.h"
#include "client/server/wrappers/ShopValidation.h"
#include "engine/data/avatar/AvatarHairStyle.h"
#include "engine/data/avatar/AvatarPart.h"
#include "engine/data/avatar/AvatarSwatch.h"
#include "engine/data/board/grid/Areas.h"
#include "engine/data/buyables/AdReward.h"
#include "engine/data/buyables/AvatarCustomizationBuyable.h"
#include "engine/data/buyables/BoardBuyables.h"
#include "engine/data/buyables/OfferBuyables.h"
#include "engine/data/buyables/ShopBuyables.h"
#include "engine/data/liveops/ChallengePass.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/data/shop/ShopObjectData.h"
#include "engine/data/shop/ShopSkinData.h"
#include "engine/state/board/AreaRecords.h"
#include "engine/state/board/GridItemBubble.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/city/AllianceBigOrder.h"
#include "engine/state/city/AllianceMember.h"
#include "engine/state/craft/CraftSlot.h"
#include "engine/state/customers/BaseOrder.h"
#include "engine/state/player/PlayerAvatar.h"
#include "engine/state/shop/FurnitureInventory.h"
#include "engine/state/shop/PlacedShopObject.h"
#include "tests/client/server/OnlineTest.h"
#include "tests/support/engine/BoardDesign.h"
#include "tests/support/engine/ShopDesign.h"
#include "tests/support/engine/TestDesign.h"

namespace Velmor {
namespace {

/// What a request does with the row version.
enum Stamp { Raises, Keeps, Unstamped };

// One row of the table. Rows fill these members by position, so their order is part of each row,
// and a row that needs its own answer must first write out the stamp, the method and the token
// flag. The defaults describe the common case: an authorized POST that raises the row version and
// is answered with status 2.
struct Endpoint {
    // Used three times in the test: it selects which request gets the prepared answer, tells the
    // wait what to look for, and is compared with the path that arrived.
    std::string path;
    /// The members after the stamp, or the whole of a body that has none.
    std::string body;
    // Runs only when the test reaches the row, so its arguments are made and the fixture's objects
    // are read at that moment and not while the table is built.
    std::function<void()> call;
    // The test starts at version 41. Raises expects 42 afterwards, Keeps and Unstamped expect 41.
    // Unstamped also changes the expected body, which is then the text of the row alone, without
    // SRV and UTC, so such a row must write its own outer braces.
    Stamp stamp = Raises;
    // The GET rows of the table have an empty body, and for an empty body the test expects no JSON
    // content type.
    std::string method = "POST";
    // False demands an empty authorization header although the fixture is logged in. The server
    // time and the completion of an account link are sent that way.
    bool token = true;
    /// What the server answers.
    std::string answer = R"({"status":2})";
};

// Makes a default object that carries just an id, which is enough for a wrapper whose request
// sends nothing else of it. WithId<GridItemBuyable>(5), for example, must go out as "buyableId":5.
// T needs a default constructor and an Id that takes an int.
template <class T>
T WithId(int id) {
    T object;
    object.Id = id;
    return object;
}

// Wraps an expression in a lambda and drops its result, so that calls of different return types
// fit the same std::function. The capture is by reference and the lambda runs after the function
// that builds the table has returned. It may therefore use fixture members, static constants and
// literals, but no ordinary local of that function, whose reference would dangle by then.
#define CALL(...) [&] { __VA_ARGS__; }

/// The prediction of a predicted action: what it shows is not what is looked at here.
const Prediction nothing = [] {};

/// The game objects that the requests are made from.
class EndpointTest : public OnlineTest {
protected:
    // The numbers given here are repeated in the expected bodies of the table, so a change on one
    // side needs the same change on the other.
    void SetUp() override {
        LogIn();
        // The two items stand on the tiles that the click and drag bodies name: item on 1,2 and
        // other on 3,4. The shovel row expects the tile id of 3,4, since it is the tile and not
        // the item that is sent.
        item = Put(SaveManager::SaveInstance(), TestItem::Seed, {1, 2});
        other = Put(SaveManager::SaveInstance(), TestItem::Seed, {3, 4});
        // The area has the id 50 and its buyable the id 5. The purchase row expects 5, so it would
        // fail if the area's own id were sent.
        lockedArea.buyable = &areaOffer;
        bubble.BubbleId = 8;
        // Too large for 32 bits, which end at 4,294,967,295 even without a sign. An id cut short
        // on its way into the body could not come out as 5000000000.
        slot.Id = 5'000'000'000;
        // Goes out as "positionOnGrid":"1,2" when an upgrade of this shelf is bought. The id 5 in
        // the same body comes from the buyable.
        shelf.positionOnGrid = {1, 2};
        member.playerId = 9;
        // The rows that activate and buy the pass read the id 6 from this object, while the row
        // that redeems and deactivates it passes a plain 6. The same body is expected from each.
        progress.challengePass = MakeRef<ChallengePass>(WithId<ChallengePass>(6));
        // Goes into the tutorial data of the installed save. The tutorial row sends that data as a
        // whole and expects exactly this name, together with an empty object for the steps.
        SaveManager::SaveInstance().tutorialSaveData->AddCompletedTutorial("first");
        // The head type is not set here, and the avatar row expects it to be sent as 0.
        avatar.animalType = static_cast<AnimalPreset>(1);
        avatar.torsoType = static_cast<BodyType>(1);
        avatar.legType = static_cast<BodyType>(2);
        // Swatch 3 and primary decal 4 are given and the secondary decal is null. A missing choice
        // is sent as 0 and not left out of the body, hence "SkinSecondaryDecalId":0.
        avatar.skinSwatch = {AvatarSwatch::GetInstanceOrEmpty(3), AvatarDecal::GetInstanceOrEmpty(4), nullptr};
        // Only the style is chosen, so the row expects HairStyleId 5 next to HairSwatchId 0.
        avatar.hair = AvatarHairStyle::GetInstanceOrEmpty(5);
        // Part 6 is worn without a swatch, so its entry in ChosenParts must show 0 for the swatch
        // and for both decals.
        avatar.chosenParts[AvatarPartType{}] = {AvatarPart::GetInstanceOrEmpty(6), std::nullopt};
    }

    /// For the two operations that no wrapper offers.
    template <class Client>
    Ref<Client> Connected() {
        // Points a fresh client at the test server. The rows that use it hand the resulting
        // request to the dispatcher themselves, since no wrapper does that step for them.
        const Ref<Client> client = MakeRef<Client>();
        client->Initialize({MakeRef<HttpClient>(server.Address(), TimeSpan::FromSeconds(10))});
        return client;
    }

    std::vector<Endpoint> Endpoints();

    Ref<GridItem> item;
    Ref<GridItem> other;
    LockedAreaBuyable areaOffer = WithId<LockedAreaBuyable>(5);
    LockedArea lockedArea = WithId<LockedArea>(50);
    GridItemBubble bubble;
    CraftSlot slot;
    MainFloorShopObject shelfDesign;
    // Holds the address of shelfDesign, so the design is declared first: members are built in
    // order of declaration and destroyed in reverse, and the design outlives the shelf.
    UpgradableShopObject shelf{&shelfDesign};
    // The 7 is expected as bigOrderInGameId in the four rows that complete, claim, unclaim and
    // switch an order.
    AllianceBigOrder order{7};
    AllianceMember member;
    ChallengePassProgress progress;
    PlayerAvatar avatar;
};

// Rows run from top to bottom within one login and on one save. A path may appear more than once:
// BuildCompleted is listed for a single item, "1,2", and for a list, "3,4;1,2", which keeps the
// order of the call and is not sorted by position. Some calls need more than a bare status in the
// answer: starting a craft gets a craftAmount, unlocking a slot gets a craftSlot, and calls that
// spawn get a spawned list. The body that completes an account link is Unstamped yet contains SRV
// and UTC, both 0 and written out in the row.
std::vector<Endpoint> EndpointTest::Endpoints() {
    using Grid = MergeGridValidation;
    using Plan = ShopGridValidationWrapper;
    using Customers = CustomerValidationWrapper;
    using Buy = BuyableValidationWrapper;
    using Allies = AllianceValidationWrapper;
    using Player = PlayerInitializationValidationWrapper;
    using Dispatcher = ValidationRequestCallbackHandler;
    // Static, so that the lambdas of the order rows can still name it when they run after this
    // function has returned.
    static constexpr auto Bank = InvestmentBuildingType::Bank;
    // Positions are written as "x,y" in one string. This is the tile of item, even though the
    // calls are given the item itself.
    const std::string click = R"("gridItemPosition":"1,2")";
    // Merging, swapping and moving name the target as a tile, while using an item on another and
    // feeding the mansion pass the second item. The request looks the same in both cases.
    const std::string drag = R"("startPosition":"1,2","targetPosition":"3,4")";
    // Shared by calls that take a bare 6 and by calls that take an object with that id, such as a
    // cloud area, a mission or a challenge pass.
    const std::string id = R"("id":6)";
    // The id of the buyable that each purchase row makes for itself. The shop skin row differs: it
    // passes the skin's design and expects 4022.
    const std::string buyable = R"("buyableId":5)";
    // The building type is sent as a number and not by name. It is taken from the constant that
    // the calls receive, so the two cannot drift apart.
    const std::string bigOrder = Format(R"("bigOrderInGameId":7,"investmentBuildingType":{0})", static_cast<int>(Bank));
    // Leaving an alliance sends a name too, just as renaming, creating and automatic joining do.
    const std::string name = R"("name":"Wicks")";
    // None of the calls that expect this passes a 70. It has to come from the alliance in the
    // save, the one that the join row passes and whose allianceId is expected as 70.
    const std::string skip = R"("allianceToSkip":70)";
    // The rows that claim, delete and read a mail pass 4. Fetching the list names no mail and
    // expects 0 in the same member.
    const std::string mail = R"("mailBoxSaveStateIdToClaim":4)";
    // What an action that spawns items must be answered with to succeed.
    const std::string spawned = R"({"status":2,"spawned":[]})";

    // clang-format off
    return {
        {"MergeMap/MergeGridItems", drag, CALL(Grid::MergeGridItems(*item, Tile({3, 4}))), Raises, "POST", true,
         spawned},
        {"MergeMap/UseOtherItem", drag, CALL(Grid::UseItemOnOtherItem(*item, *other))},
        {"MergeMap/SwapGridItems", drag, CALL(Grid::SwapGridItems(*item, Tile({3, 4})))},
        {"MergeMap/MoveGridItem", drag, CALL(Grid::MoveGridItem(Tile({1, 2}), Tile({3, 4})))},
        {"MergeMap/ReleaseUnspawned", click, CALL(Grid::ReleaseUnspawned(*item)), Raises, "POST", true, spawned},
        {"MergeMap/UpdateLockedTileList", click, CALL(Grid::UpdateLockedTileList(*item))},
        {"MergeMap/StartBuild", click, CALL(Grid::StartBuildGridItem(*item))},
        {"MergeMap/SpeedupBuild", click, CALL(Grid::SpeedupBuildGridItem(*item))},
        {"MergeMap/BuildCompleted", R"("gridItemPositions":"1,2")", CALL(Grid::SendBuildCompleted(*item))},
        {"MergeMap/BuildCompleted", R"("gridItemPositions":"3,4;1,2")", CALL(Grid::SendBuildCompleted({other, item}))},
        {"MergeMap/PurchaseLockedAreaBuyable", buyable, CALL(Grid::PurchaseLockedAreaBuyable({false, &lockedArea}))},
        {"MergeMap/UnlockCloudArea", id, CALL(Grid::UnlockCloudArea({false, CloudArea::GetInstanceOrEmpty(6)})), Raises,
         "POST", true, spawned},
        {"MergeMap/SpawnBubbleItems", R"("bubbleId":8,"spawnOrigin":"3,4")",
         CALL(Grid::SpawnBubbleItems(bubble, Tile({3, 4}))), Raises, "POST", true, spawned},
        {"MergeMap/SpawnButterflyItem", R"("butterflyId":2,"spawnOrigin":"3,4")",
         CALL(Grid::ClaimButterflyItem(2, Tile({3, 4}))), Raises, "POST", true, spawned},
        {"MergeMap/SpawnNewButterflies", "", CALL(Grid::SpawnButterflies())},
        {"MergeMap/RedeemDiscoveryReward", R"("id":101)",
         CALL(Grid::RedeemDiscoveryReward(*GridItemData::GetInstance(TestItem::Seed)))},
        {"MergeMap/RemoveItemWithShovel", Format(R"("id":{0})", Tile({3, 4}).Id),
         CALL(Grid::RemoveItemWithShovel(*other))},
        {"MergeMap/CollectItem", click, CALL(GridCollectibleValidation::CollectItem(*item))},
        {"MergeMap/StartHarvest", click, CALL(HarvestValidation::StartHarvest(*item))},
        {"MergeMap/CompleteHarvest", click, CALL(HarvestValidation::CompleteHarvest(*item)), Raises, "POST", true,
         spawned},
        {"MergeMap/FreeSpeedupHarvest", click, CALL(HarvestValidation::FreeSpeedupHarvest(*item))},
        {"MergeMap/CollectHarvestPF", click, CALL(ProductionFarmValidation::CollectHarvest(*item))},
        {"MergeMap/FreeSpeedupPF", click, CALL(ProductionFarmValidation::FreeSpeedupHarvestProductionFarm(*item))},
        {"MergeMap/StartHarvestMansion", click, CALL(MansionValidation::StartHarvestMansion(*item))},
        {"MergeMap/SpeedupRefreshMansion", click, CALL(MansionValidation::SpeedupRefreshMansion(*item))},
        {"MergeMap/GivePointsToMansion", drag, CALL(MansionValidation::GivePointsToMansion(*item, *other))},
        {"MergeMap/OpenChest", click, CALL(ChestValidation::OpenChest(*item)), Raises, "POST", true, spawned},
        {"MergeMap/UnlockTrustCharacter", click, CALL(TrustCharacterValidation::UnlockTrustCharacter(*item))},
        {"FreeEnergyScratch/GetRandomEnergyState", R"("boxID":3)",
         CALL(FreeEnergyScratchValidation::GetRandomEnergyState(3))},
        {"FreeEnergyScratch/RefreshStates", "", CALL(Dispatcher::Instance()->AddRequest(
            Connected<FreeEnergyScratchHttpClient>()->RefreshStates(MakeRef<BaseValidationData>(), {})))},
        {"BuyableSystem/GridItemGemSpeedUp", buyable + R"(,"tilePos":"1,2")",
         CALL(GemSpeedUpValidation::Purchase(MakeRef<GridItemGemSpeedUpValidationData>(5, Point(1, 2))))},
        {"BuyableSystem/CraftSlotGemSpeedUp", buyable + R"(,"slotId":2)",
         CALL(GemSpeedUpValidation::Purchase(MakeRef<CraftSlotGemSpeedUpValidationData>(5, 2)))},
        {"MergeMarket/RefreshMergeMarket", "", CALL(MergeMarketValidation::RefreshMergeMarket())},
        {"MergeMarket/Purchase", buyable + R"(,"bubbleId":2)",
         CALL(MergeMarketValidation::Purchase(MakeRef<MergeMarketValidationData>(5, 2)))},
        {"MergeMarket/PurchaseRefreshMarket", buyable,
         CALL(MergeMarketValidation::PurchaseRefreshMarket(WithId<MergeMarketRefreshBuyable>(5)))},

        {"Shop/PlaceShopPlaceable", R"("BaseDataId":9,"Position":"1,2","shopOrientation":3,"placeableType":2)",
         CALL(Plan::PlacePlaceable(
             *PlacedShopObject::CreatePlaceable(TestShop::Rug, {1, 2}, ShopOrientation::Left, PlaceableType::Carpet)))},
        {"Shop/RemoveShopPlaceable", R"("Tile":"1,2","placeableType":3)",
         CALL(Plan::RemovePlaceable({1, 2}, PlaceableType::Wall))},
        {"Shop/MoveShopPlaceable", R"("from":"1,2","to":"3,4","newOrientation":1,"placeableType":4)",
         CALL(Plan::MovePlaceable({1, 2}, {3, 4}, ShopOrientation::Right, PlaceableType::MainFloor))},
        {"Shop/SetFloorSkins", R"("m_skinChanges":{"22":"1,2;3,4"})",
         CALL(Plan::SetFloorSkins({{22, {Point(1, 2), Point(3, 4)}}}))},
        {"Shop/SetWallpapers", R"("m_wallpaperChanges":{"24":["1,2,3"]})",
         CALL(Plan::SetWallpapers({{24, {RoomWall{Point(1, 2), ShopOrientation::Left}}}}))},
        {"Shop/StartCraft", R"("craftRecipeId":21)",
         CALL(CraftValidationWrapper::StartCraftItem(*CraftRecipe::GetInstance(TestResource::Potion), nothing)), Raises,
         "POST", true, R"({"status":2,"craftAmount":1})"},
        {"Shop/CompleteCraft", R"("craftSlotId":5000000000)", CALL(CraftValidationWrapper::CompleteCraftItem(slot, nothing))},
        {"Shop/UnlockNextCraftSlot", R"("isPremiumCost":true)",
         CALL(CraftValidationWrapper::UnlockNextCraftSlot(true)), Raises, "POST", true,
         R"({"status":2,"craftSlot":{"Id":9}})"},
        {"Customer/CreateCustomers", R"("time":"2025-03-10T12:00:00Z")",
         CALL(Customers::CreateCustomers(DateTime::Utc(2025, 3, 10, 12)))},
        {"Customer/CompleteOrder", id, CALL(Customers::CompleteOrder(6, nothing).Send())},
        {"Customer/RejectOrder", id, CALL(Customers::RejectOrder(6, nothing).Send())},
        {"Customer/ProposeOrder", R"("customerId":6,"proposedOrder":{"Id":0,"cost":"21,1,3","rewards":["1,40"]})",
         CALL(Customers::ProposeOrder(6, FromJson<Ref<QuickOrder>>(R"({"cost":"21,1,3","rewards":["1,40"]})"), nothing).Send())},
        {"Customer/DiscountOrder", id, CALL(Customers::DiscountOrder(6, nothing).Send())},
        {"Customer/SurchargeOrder", id, CALL(Customers::SurchargeOrder(6, nothing).Send())},
        {"Customer/Chat", id, CALL(Customers::ChatWithCustomer(6))},
        {"Customer/FinishTrustOrder", "", CALL(Customers::FinishTrustOrder())},
        {"Customer/CompleteTrustSubOrder", id, CALL(Customers::CompleteTrustSubOrder(6))},
        {"Customer/ActivateTrustOrder", "", CALL(Customers::ActivateTrustOrder())},
        {"Customer/RejectTrustOrder", "", CALL(Customers::RejectTrustOrder())},
        {"Customer/StartStoryChain", id, CALL(Customers::ActivateStoryChain(6))},
        {"Customer/CompleteStorySubOrder", id, CALL(Customers::CompleteStorySubOrder(6))},
        {"Customer/FinishStoryChain", "", CALL(Customers::FinishStoryChain())},
        {"Customer/GetTrustOrders", "",
         CALL(Dispatcher::Instance()->AddRequest(Connected<CustomerHttpClient>()->GetTrustOrders({})))},
        {"RelicPack/ShowOffer", "", CALL(RelicPackValidation::ShowOffer())},
        {"BuyableSystem/PurchaseGridItemBuyable", buyable,
         CALL(Buy::PurchaseGridItemBuyable(WithId<GridItemBuyable>(5)))},
        {"BuyableSystem/PurchaseResourceBuyable", buyable,
         CALL(Buy::PurchaseResourceBuyable(WithId<ResourceBuyable>(5)))},
        {"BuyableSystem/PurchaseShopObjectBuyable", buyable,
         CALL(Buy::PurchaseShopObjectBuyable(WithId<ShopObjectBuyable>(5)))},
        {"BuyableSystem/PurchaseShopSkinBuyable", R"("buyableId":4022)",
         CALL(Buy::PurchaseShopSkinBuyable(*ShopSkinData::GetInstance(TestShop::Marble)))},
        {"BuyableSystem/PurchaseShopObjectUpgradeBuyable", buyable + R"(,"positionOnGrid":"1,2","placeableType":4)",
         CALL(Buy::PurchaseShopObjectUpgradeBuyable(WithId<ShopObjectUpgradeBuyable>(5), shelf))},
        {"BuyableSystem/PurchaseMergeEnergyBuyable", buyable,
         CALL(Buy::PurchaseMergeEnergyBuyable(WithId<MergeEnergyBuyable>(5)))},
        {"BuyableSystem/PurchaseTrustPackBuyable", buyable,
         CALL(Buy::PurchaseTrustPackBuyable(WithId<TrustPackBuyable>(5)))},
        {"BuyableSystem/PurchaseFloorTileBuyable", buyable,
         CALL(Buy::PurchaseFloorTileBuyable(WithId<FloorTileBuyable>(5)))},
        {"BuyableSystem/PurchaseAvatarCustomizationBuyable", buyable,
         CALL(Buy::PurchaseAvatarPartBuyable(WithId<AvatarCustomizationBuyable>(5)))},
        {"BuyableSystem/PurchaseUpgradeCraftedItemQualityBuyable", buyable + R"(,"recentlyCraftedItem":"21,1,2")",
         CALL(Buy::PurchaseUpgradeCraftedItemBuyable(WithId<UpgradeCraftedItemQualityBuyable>(5),
                                                     FromJson<CraftedItemAmount>(R"("21,1,2")")))},

        {"Mission/CompleteMissions", R"("completedMissions":[1,2])",
         CALL(MissionValidationWrapper::CompleteMission({1, 2}))},
        {"Mission/GetDailyMissions", "", CALL(MissionValidationWrapper::GetDailyMissions())},
        {"Mission/RedeemDailyMissionReward", id,
         CALL(MissionValidationWrapper::RedeemDailyMissionReward(WithId<MissionDescription>(6)))},
        {"Mission/ClaimDailyMissionStreakReward", "", CALL(MissionValidationWrapper::ClaimDailyMissionStreakReward())},
        {"PlayerAvatar/SetPlayerAvatar",
         R"("AnimalType":1,"ChosenParts":)"
         R"([{"avatarPartId":6,"avatarSwatchId":0,"primaryDecalId":0,"secondaryDecalId":0}],)"
         R"("SkinSwatchId":3,"SkinPrimaryDecalId":4,"SkinSecondaryDecalId":0,"HairStyleId":5,"HairSwatchId":0,)"
         R"("TorsoType":1,"LegType":2,"HeadType":0)",
         CALL(PlayerAvatarValidationWrapper::SetPlayerAvatar(avatar))},
        {"Player/SetTutorialProgress", R"({"completedTutorials":["first"],"completedTutorialSteps":{}})",
         CALL(TutorialValidationWrapper::SetTutorialProgress(TutorialSaveData::Instance())), Unstamped},

        {"Alliance/CompleteOrder", bigOrder, CALL(Allies::CompleteOrder(order, Bank))},
        {"Alliance/ClaimOrder", bigOrder, CALL(Allies::ClaimOrder(order, Bank))},
        {"Alliance/UnclaimOrder", bigOrder, CALL(Allies::UnclaimOrder(order, Bank))},
        {"Alliance/SwitchOrder", bigOrder, CALL(Allies::SwitchOrder(order, Bank))},
        {"Alliance/ChangeName", name, CALL(Allies::ChangeName("Wicks"))},
        {"Alliance/FirstTimeCreate", name, CALL(Allies::FirstTimeCreate_OpenAllianceToMultiplayer("Wicks"))},
        {"Alliance/FirstTimeAutoJoin", name, CALL(Allies::FirstTimeAutoJoin("Wicks"))},
        {"Alliance/GetAllianceSuggestions", skip, CALL(Allies::GetAllianceSuggestions()), Keeps},
        {"Alliance/FirstTimeGetAllianceSuggestions", skip, CALL(Allies::FirstTimeGetAllianceSuggestions()), Keeps},
        {"Alliance/SearchAlliances", skip + R"(,"searchName":"Wi")", CALL(Allies::SearchAlliances("Wi")), Keeps},
        {"Alliance/SetAutojoin", R"("autojoin":true)", CALL(Allies::SetAutoJoin(true))},
        {"Alliance/Join", R"("allianceId":70)", CALL(Allies::AllianceJoin(*AllianceSaveData::Instance().alliance))},
        {"Alliance/Leave", name, CALL(Allies::AllianceLeave("Wicks"))},
        {"Alliance/Kick", R"("playerIdToKick":9)", CALL(Allies::AllianceKick(member)), Keeps},
        {"Alliance/ValidateGetSocialGroup", "", CALL(Allies::ValidateGetSocialGroup())},

        {"ChallengePass/GetRecentChallengePasses", "",
         CALL(ChallengePassValidation::GetRecentChallengePasses()), Unstamped, "GET"},
        {"ChallengePass/ActivateChallengePass", id,
         CALL(ChallengePassValidation::ActivateChallengePass(*progress.challengePass))},
        {"ChallengePass/RedeemAndDeactivePass", id, CALL(ChallengePassValidation::RedeemAndDeactivePass(6))},
        {"ChallengePass/RedeemReward", R"("rewardIndex":2,"premium":true)",
         CALL(ChallengePassValidation::RedeemReward({{}, 2, true, {}, {}}))},
        {"ChallengePass/BuyChallengePass", id, CALL(ChallengePassValidation::BuyPremiumChallengePass(progress))},
        {"DailyLiveOps/UpdateDailyLiveOpsState", "", CALL(DailyLiveOpsValidation::UpdateDailyLiveOpsState())},
        {"MailBox/GetMails", R"("mailBoxSaveStateIdToClaim":0)", CALL(MailBoxValidation::GetMails())},
        {"MailBox/ClaimMail", mail, CALL(MailBoxValidation::ClaimMail(MakeRef<MailBoxValidationData>(4)))},
        {"MailBox/DeleteMail", mail, CALL(MailBoxValidation::DeleteMail(MakeRef<MailBoxValidationData>(4)))},
        {"MailBox/ReadMail", mail, CALL(MailBoxValidation::ReadMail(MakeRef<MailBoxValidationData>(4)))},
        {"RedeemCode/ClaimRedeemCode", R"("redeemCode":"TEA")",
         CALL(RedeemCodeValidation::ClaimRedeemCode(MakeRef<RedeemCodeValidationData>("TEA")))},
        {"Ads/RedeemAd", R"("AdRewardId":1,"TargetPlacement":"gold","GenericIdentifier":2)",
         CALL(AdsValidationWrapper::RedeemAd(*AdReward::GetInstanceOrEmpty(1), "gold", 2, std::nullopt))},
        {"Ads/AddAppsFlyerData", R"({"jsonMessage":"hi"})",
         CALL(AdsValidationWrapper::AddAppsflyerData(MakeRef<AppsFlyerData>("hi"))), Unstamped},

        {"Time", "", CALL(Player::ServerTime({})), Unstamped, "GET", false},
        {"Player/Login",
         R"("EngineVersion":{"MainEngineVersion":1,"SubEngineVersion":2,"BaseDataVersion":3},)"
         R"("newlyStartedApp":false,"android":true,"ios":false)",
         CALL(Player::Login(Note("login"), {})), Keeps},
        {"Player/GetSave", "", CALL(Player::GetPlayerSave({}, {})), Unstamped},
        {"Player/ResetSave", "", CALL(Player::ResetPlayerSave({}, {})), Unstamped},
        {"Player/SetPlayerName", R"("text":"Wick")", CALL(Player::SetPlayerName("Wick", {}, {}))},
        {"Player/SaveMetadata", "", CALL(Player::GetSaveMetadata({}, auth)), Unstamped, "GET"},
        {"Player/SetSaveAsDisabled", "", CALL(Player::WaitForSetSaveAsDisabled(auth)), Unstamped},
        {"Player/StartLinkAccount", "", CALL(Player::StartCrossLink({}))},
        {"Player/CompleteLinkAccount", R"({"SRV":0,"UTC":0,"PlayerId":9,"VerificationCode":"A1"})",
         CALL(Player::CompleteCrossLink({}, 9, "A1")), Unstamped, "POST", false},
    };
    // clang-format on
}

// The checks are expectations and not assertions, so a failing row is reported under the path in
// its trace and the rows after it still run.
TEST_F(EndpointTest, EveryOperationSendsItsPathMethodAndBody) {
    // The half hour tests the rounding: -3.5 must be sent as "UTC":-3, cut toward zero. Rounding
    // down would give -4.
    clock.SetUtcOffset(TimeSpan::FromHours(-3.5));
    for (const Endpoint& endpoint : Endpoints()) {
        SCOPED_TRACE(endpoint.path);
        // Set again for each row, because a row that raises the version leaves 42 behind.
        PlayerSettings::SetPlayerSaveRowVersion(41);
        // Two rows can have the same path, so an old request must not be taken for the one that
        // this row is about to send.
        server.received.clear();
        // Prepared before the call, so that the answer is ready however soon the request arrives.
        server.AnswerNext(WireAnswer::Ok(endpoint.answer), endpoint.path);

        endpoint.call();
        // The arrival of the request is not the end of the exchange. The row version checked below
        // depends on the answer as well, so the test lets things settle before it compares.
        RunUntil([&] { return Contains(server.Paths(), endpoint.path); });
        Settle();

        // Takes the newest request, so a row that set off a further request to another path would
        // fail the comparison of paths.
        const ReceivedRequest& request = server.received.back();
        // The comma is added only if members follow the stamp. An empty body gives
        // {"SRV":41,"UTC":-3}, and the id row gives {"SRV":41,"UTC":-3,"id":6}.
        const std::string stamped = R"({"SRV":41,"UTC":-3)" + (endpoint.body.empty() ? "" : "," + endpoint.body) + "}";
        EXPECT_EQ(request.path, endpoint.path);
        EXPECT_EQ(request.method, endpoint.method);
        // Compared as text, so the order of the members and the absence of spaces count too.
        EXPECT_EQ(request.body, endpoint.stamp == Unstamped ? endpoint.body : stamped);
        // Compares two truths: a request with a body must declare JSON, and one without a body
        // must not. Checking only the start leaves room for a charset after the type.
        EXPECT_EQ(request.Header("content-type").starts_with("application/json"), !request.body.empty());
        EXPECT_EQ(request.Header("authorization"), endpoint.token ? "bearer " + Token() : "");
        EXPECT_EQ(RowVersion(), endpoint.stamp == Raises ? 42 : 41);
    }
    // Looked at after the loop because the events add up over all rows. Of the callbacks in the
    // table only the one of the login row is noted, so a single entry shows that it ran once.
    EXPECT_THAT(events, testing::ElementsAre("login"));
}

} // namespace
} // namespace Velmor
