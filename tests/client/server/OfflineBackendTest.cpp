/*
 * Puts requests to the offline backend through its client interfaces and checks that the answers
 * follow the rules of the game: spawned items and their ids, timers, refusals, and copies of the
 * alliance and the save. A test first arranges the installed save, the clock and the designs, then
 * asks and looks at the typed answer. Asking does not change the installed save, so a test that
 * needs an effect for its next step applies it by hand. The last test checks this for a long list
 * of operations by comparing the save as JSON before and after each call.
 */
#include "client/frame/settings/PlayerSettings.h"
#include "client/server/clients/AllianceClients.h"
#include "client/server/clients/BoardClients.h"
#include "client/server/clients/LiveOpsClients.h"
#include "client/server/clients/PlayerInitClient.h"
#include "client/server/clients/ProgressClients.h"
#include "client/server/clients/ShopClients.h"
#include "core/serial/Serializer.h"
#include "engine/data/board/features/FreeEnergyScratchData.h"
#include "engine/data/buyables/BoardBuyables.h"
#include "engine/data/city/InvestmentLevels.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/logic/board/GridLogicHelper.h"
#include "engine/save/TutorialSaveData.h"
#include "engine/state/board/ButterfliesState.h"
#include "engine/state/board/FreeEnergyScratchState.h"
#include "engine/state/board/items/GridItem.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/city/AllianceBatchOrder.h"
#include "engine/state/city/AllianceBigOrder.h"
#include "engine/state/city/AllianceMember.h"
#include "engine/state/city/InvestmentBuildingState.h"
#include "engine/state/craft/CraftSlot.h"
#include "engine/state/customers/CustomerManager.h"
#include "engine/state/liveops/MailBoxState.h"
#include "engine/state/resources/WorkManager.h"
#include "engine/state/trust/TrustOrders.h"
#include "tests/client/server/OfflineTest.h"
#include "tests/support/engine/BoardDesign.h"
#include "tests/support/engine/RulesTest.h"
#include "tests/support/engine/TestDesign.h"

namespace Velmor {
namespace {

using testing::Each;
using testing::ElementsAre;

// Names a tile and not an item. What stands on the tile decides what the request reaches, so an
// empty tile or an unsuitable item shows up as a refusal.
Ref<ClickGridItemValidationData> Click(Point position) {
    return MakeRef<ClickGridItemValidationData>(position);
}

Ref<DragGridItemValidationData> Drop(Point from, Point to) {
    return MakeRef<DragGridItemValidationData>(from, to);
}

// Adds a way to put items on the installed board under predictable ids, because several tests
// compare the ids in an answer with those already in use.
class OfflineBackendTest : public OfflineTest {
protected:
    // Fetched from the save on each use and not kept, so it stays right when another save is
    // installed.
    static GridTileItems& board() { return save().gridSaveData->gridTileItems; }

    // Creates an item of the given design, numbers it and puts it on the installed board.
    // GoogleTest builds a new fixture for each test, so the ids run 1, 2, 3 in the order of the
    // calls, and the expected ids below are counted from that. An extra call in front of the
    // others shifts them all.
    Ref<GridItem> Put(int designId, Point position) {
        const Ref<GridItem> item = GridLogicHelper::DebugInstantiateGridItem(
            board(), GridItemData::GetInstance(designId), {GridTile::GetTile(position)},
            *save().missionSaveData->MissionContainer);
        // Counts up before assigning, so the first item gets 1 and no item is left with 0.
        item->Id = ++m_lastItemId;
        item->PutOn(board());
        return item;
    }

private:
    int64_t m_lastItemId = 0;
};

// Both answers are requested before either is applied, so the board still ends at id 5 when the
// second is made: four seeds have 1 to 4 and the box has 5. The merge takes 6 and 7. The chest
// must go on with 8, which the board alone could not tell it.
TEST_F(OfflineBackendTest, AnswersThatAreStillOnTheirWayShareNoItemId) {
    for (int x = 0; x < 4; ++x) {
        Put(TestItem::Seed, {x, 0});
    }
    Put(TestItem::Box, {5, 5});
    bool heardOfTheCopy = false;
    const Object listener;
    // The event is static, so work on a copy of the alliance could raise it just as well as work
    // on the installed one. Listeners must not hear of a copy, and the flag has to stay false.
    AllianceSaveData::OnAllianceUpdated.Add(&listener, [&](auto) { heardOfTheCopy = true; });

    const auto merged = ASK(SpawnedItemsResponse, IMergeGridClient, MergeGridItems(Drop({0, 0}, {1, 0}), {}, {}));
    const auto opened = ASK(OpenChestResponse, IChestClient, OpenChest(Click({5, 5}), {}));

    // The four seeds lie side by side and become a sprout with one seed left over, both of them
    // new items with new ids.
    EXPECT_THAT(Select(merged->spawned, &GridItem::ComponentDataId), ElementsAre(TestItem::Sprout, TestItem::Seed));
    EXPECT_THAT(Select(merged->spawned, &GridItem::Id), ElementsAre(6, 7));
    EXPECT_EQ(opened->spawned.at(0)->Id, 8);
    EXPECT_FALSE(heardOfTheCopy);
}

// The box has id 1 and the seed id 2. Once the seed is gone, the highest id on the board is 1, and
// counting on from there would hand out 2 a second time. The item from the chest must therefore be
// above 2.
TEST_F(OfflineBackendTest, TheIdOfAnItemThatHasLeftTheBoardIsNotGivenAgain) {
    Put(TestItem::Box, {5, 5});
    const Ref<GridItem> newest = Put(TestItem::Seed, {0, 0});
    EXPECT_EQ(ASK(BaseResponse, IMergeGridClient, RemoveItemWithShovel(Id(GridTile::GetTile(0, 0)->Id), {}))->status,
              OK);
    // The granted request leaves the installed board as it was, so the test removes the seed
    // itself. The reference in newest keeps the item alive for the comparison below.
    newest->TakeOff(board());

    EXPECT_GT(ASK(OpenChestResponse, IChestClient, OpenChest(Click({5, 5}), {}))->spawned.at(0)->Id, newest->Id);
}

TEST_F(OfflineBackendTest, AGemFinishIsGrantedOnlyToAPlayerWhoCanPay) {
    // With the dynamic cost switched off, the price is the fixed 5000 gems below and does not
    // depend on the time left.
    auto& finish = AddDesign<GemSpeedUpBuyable>(900, "finish");
    finish.dynamicCost = false;
    finish.baseCost = Amount(TestResource::Gem, 5000);
    CraftSlot& slot = *save().craftSaveData->craftSlots.back();
    // Leaves an hour of work in the slot, so that there is something to finish. The request names
    // the slot by its id.
    slot.completionTime = clock.UtcNow().AddHours(1);
    const auto ask = [&] {
        const auto request = MakeRef<CraftSlotGemSpeedUpValidationData>(finish.Id, slot.Id);
        return ASK(BaseResponse, IGemSpeedUpClient, Purchase(request, {}))->status;
    };
    // Nothing but the balance changes between the two questions, so the refusal can only come from
    // a lack of gems. The gift equals the price and is enough whatever the player started with.
    EXPECT_EQ(ask(), Refused);
    Give(TestResource::Gem, 5000);
    EXPECT_EQ(ask(), OK);
}

TEST_F(OfflineBackendTest, TimersAndYieldsComeFromTheRules) {
    Put(TestItem::Hut, {0, 0});
    Put(TestItem::Bush, {2, 2});
    // Read once and compared exactly, which works because the test clock stands still until a test
    // advances it.
    const DateTime now = clock.UtcNow();

    EXPECT_EQ(ASK(CompletionTimeResponse, IMergeGridClient, StartBuildGridItem(Click({0, 0}), {}))->completionTime,
              now.AddMinutes(5));
    const auto harvest = ASK(StartHarvestResponse, IHarvestClient, StartHarvest(Click({2, 2}), {}));
    EXPECT_EQ(harvest->completionTime, now.AddMinutes(1));
    // What the bush will yield is settled when the harvest starts, and the answer to the start
    // names both seeds.
    EXPECT_THAT(Select(harvest->randomedGridItems.value(), &GridItemData::Id),
                ElementsAre(TestItem::Seed, TestItem::Seed));
}

TEST_F(OfflineBackendTest, ARequestThatNamesNothingUsableIsRefused) {
    Put(TestItem::Seed, {0, 0});
    Put(TestItem::Pebble, {1, 0});
    // The requests miss in different ways. A seed and a pebble do not merge, {-7, 99} lies off the
    // board, {4, 4} is empty, and a seed is no chest, mansion or farm. The ids 9, 77, -4 and 8
    // belong to nothing that this test has set up. Each must come back as a refusal and not as an
    // exception, which would end the test right here.
    const Ref<BaseResponse> answers[] = {
        ASK(BaseResponse, IMergeGridClient, MergeGridItems(Drop({0, 0}, {1, 0}), {}, {})),
        ASK(BaseResponse, IMergeGridClient, MergeGridItems(Drop({-7, 99}, {1, 0}), {}, {})),
        ASK(UseOtherItemResponse, IMergeGridClient, UseItemOnOtherItem(Drop({0, 0}, {1, 0}), {})),
        ASK(BaseResponse, IMergeGridClient, StartBuildGridItem(Click({0, 0}), {})),
        ASK(BaseResponse, IMergeGridClient, SpawnBubbleItems(MakeRef<SpawnBubbleValidationData>(9, Point(0, 0)), {})),
        ASK(BaseResponse, IMergeGridClient, RemoveItemWithShovel(Id(GridTile::GetTile(4, 4)->Id), {})),
        ASK(BaseResponse, IMergeGridClient, PurchaseLockedAreaBuyable(MakeRef<BuyableValidationData>(9), {})),
        ASK(BaseResponse, IChestClient, OpenChest(Click({4, 4}), {})),
        ASK(BaseResponse, IHarvestClient, CompleteHarvest(Click({0, 0}), {})),
        ASK(BaseResponse, IMansionClient, GivePointsToMansion(Drop({0, 0}, {1, 0}), {})),
        ASK(BaseResponse, IProductionFarmClient, CollectHarvest(Click({0, 0}), {})),
        ASK(BaseResponse, ITrustCharacterClient, UnlockTrustCharacter(Click({0, 0}), {})),
        ASK(BaseResponse, IAllianceClient, AllianceKick(MakeRef<KickAllianceData>(77), {}, {})),
        ASK(BaseResponse, IBuyableClient, PurchaseResourceBuyable(MakeRef<BuyableValidationData>(-4), {})),
        ASK(BaseResponse, IChallengePassClient, BuyChallengePass(Id(1), {})),
        ASK(BaseResponse, IMailBoxClient, ReadMail(MakeRef<MailBoxValidationData>(8), {})),
        ASK(BaseResponse, ICustomerClient, ActivateTrustOrder({})),
        ASK(BaseResponse, IPlayerAvatarClient, SetPlayerAvatar(MakeRef<PlayerAvatarValidationData>(), {})),
    };
    // Checks the statuses as one list, so a failure shows the position of the request that was not
    // refused.
    EXPECT_THAT(Select(answers, &BaseResponse::status), testing::Each(Refused));

    // Besides the status, a refusal carries a text with the offending id, which tells apart
    // requests that fail for the same reason.
    EXPECT_EQ(ASK(BaseResponse, IMergeGridClient, UnlockCloudArea(Id(7), {}, {}))->DebugMessage,
              "Can not unlock cloud 7");
    EXPECT_EQ(ASK(BaseResponse, IBuyableClient, PurchaseTrustPackBuyable(MakeRef<BuyableValidationData>(-4), {}))
                  ->DebugMessage,
              "Invalid buyable id -4");
}

TEST_F(OfflineBackendTest, ASnapshotAnswersForTheStateBeforeThePrediction) {
    const Ref<GridItem> seed = Put(TestItem::Seed, {0, 0});
    const auto shovel = [] {
        return ASK(BaseResponse, IMergeGridClient, RemoveItemWithShovel(Id(GridTile::GetTile(0, 0)->Id), {}))->status;
    };
    // Taken while the seed is still on its tile, which is the state that a request sent along with
    // a prediction has to be judged by.
    const MockSaveSnapshot before = SaveManager::SnapshotMockSave();
    // A snapshot that is taken and then dropped must not disturb the other one or the requests
    // that follow.
    const MockSaveSnapshot neverUsed = SaveManager::SnapshotMockSave();
    // Plays the part of the prediction, which changes the installed save before the request is
    // answered.
    seed->TakeOff(board());
    // The snapshot counts only while the function passed here is running. Inside it the seed can
    // still be removed. The same request on the next line sees the installed board again, finds
    // the tile empty and is refused.
    SaveManager::SendOnSnapshot(before, [&] { EXPECT_EQ(shovel(), OK); });
    EXPECT_EQ(shovel(), Refused);
}

// One butterfly has the id 3 and two have 0, which stands for no id yet. The answer keeps the 3
// and numbers the others 4 and 5, so no two of them share an id.
TEST_F(OfflineBackendTest, NewButterfliesSkipTheIdsOfThoseThatStillFly) {
    auto& flying = save().gridSaveData->butterflies->butterflies;
    for (const int64_t id : {3, 0, 0}) {
        // The time lies an hour ahead, so all three still count as flying when the request is
        // made.
        flying.push_back(
            MakeRef<Butterfly>(CountOf(flying) + 1, 0, std::vector<GridItemReward>(), clock.UtcNow().AddHours(1)));
        flying.back()->Id = id;
    }
    // With both limits at 0 no further butterflies are added, and the answer holds exactly the
    // three from above.
    Edit(Ptr(&alliance().CurrentUpgrade(InvestmentBuildingType::Lighthouse))).ButterflySpawnAmountMin = 0;
    Edit(Ptr(&alliance().CurrentUpgrade(InvestmentBuildingType::Lighthouse))).ButterflySpawnAmountMax = 0;

    const auto answer = ASK(SpawnedButterfliesResponse, IMergeGridClient, SpawnButterflies({}));
    EXPECT_THAT(Select(answer->butterflies, &Butterfly::Id), ElementsAre(3, 4, 5));
}

TEST_F(OfflineBackendTest, AScratchPrizeIsNewForTheDayWhileThereIsOne) {
    // Removes the other prizes, so that the small and the large one added below are the only
    // candidates.
    FreeEnergyScratchData::ClearInstancesStatic();
    auto& tickets = save().resourceSaveData->workManager->freeEnergyScratchStates;
    // Records a prize as won the given number of hours before the present time of the clock. Call
    // it after the clock has been advanced, or the times shift with it.
    const auto win = [&](Ptr<const FreeEnergyScratchData> prize, double hoursAgo) {
        tickets.push_back(MakeRef<FreeEnergyScratchState>());
        tickets.back()->freeEnergyScratchData = prize;
        tickets.back()->activationTime = clock.UtcNow().AddHours(-hoursAgo);
    };
    const auto scratch = [] {
        return ASK(FreeEnergyScratchResponse, IFreeEnergyScratchClient,
                   GetRandomEnergyState(MakeRef<FreeEnergyScratchValidationData>(1), {}));
    };
    clock.Advance(TimeSpan::FromHours(10));
    // The small prize was won 20 hours ago and the large one 13 hours ago. The turn of the day
    // falls between the two, so the large prize is used up for today while the small one is new
    // again.
    const Ptr<const FreeEnergyScratchData> yesterdays = &AddDesign<FreeEnergyScratchData>(1, "small");
    win(yesterdays, 20);
    win(&AddDesign<FreeEnergyScratchData>(2, "large"), 13);
    // A single draw could be right by luck. If the large prize were still possible at even odds,
    // ten small ones in a row would come up about once in 1024 runs.
    for (int draw = 0; draw < 10; ++draw) {
        EXPECT_EQ(scratch()->resourceName, "small");
    }
    // Now both prizes have been won today, 13 and 6.5 hours ago, and none is new. The ticket must
    // still be answered with OK, so an earlier prize may repeat.
    win(yesterdays, 6.5);
    EXPECT_EQ(scratch()->status, OK);
}

TEST_F(OfflineBackendTest, SwitchingReleasesTheOpenOrderAndARenewalLeavesNoDeadOnes) {
    const int player = PlayerSettings::PlayerID();
    // Returns a copy of the list, whose entries still point to the same orders. Changes to an
    // order made through the copy reach the alliance, and the copy stays valid when the alliance's
    // own list grows further down.
    const auto ordersOf = [](const Alliance& any) {
        return any.GetBatchOrder(InvestmentBuildingType::Bank)->bigOrders;
    };
    const auto request = [](const Ref<AllianceBigOrder>& order) {
        const auto data = MakeRef<AllianceBigOrderValidationData>();
        data->bigOrderInGameId = order->InGameId;
        data->investmentBuildingType = InvestmentBuildingType::Bank;
        return data;
    };
    const auto orders = ordersOf(alliance());
    // Sets up the three cases that a switch has to tell apart: an order the player has completed,
    // one that the player holds open, and a free one.
    orders.at(0)->MarkComplete(player);
    orders.at(1)->claimedByPlayer = player;
    const Ref<AllianceBigOrder> third = orders.at(1)->DeepClone();
    // The clone needs its own id, since requests find an order by InGameId, and it must be
    // unclaimed to be a target for the switch.
    third->InGameId = 99;
    third->claimedByPlayer = 0;
    alliance().GetBatchOrder(InvestmentBuildingType::Bank)->bigOrders.push_back(third);

    const auto switched = ASK(BaseResponse, IAllianceClient, SwitchOrder(request(third), {}, {}));
    // The completed order keeps the player's id, the open one is released to 0 and the third is
    // claimed. Releasing every order of the player would wipe the record of the completed one.
    EXPECT_THAT(Select(ordersOf(*switched->alliance), &AllianceBigOrder::claimedByPlayer),
                ElementsAre(player, 0, player));

    // Pays for the order that is completed below.
    Give(TestResource::Silver, 500);
    // A day later the order completed at the start is no longer live and is due to be dropped from
    // its batch.
    clock.Advance(TimeSpan::FromDays(1));
    const auto completed = ASK(BaseResponse, IAllianceClient, CompleteOrder(request(third), {}, {}));
    // Renews the installed alliance. The answer above has an alliance of its own, so the loop
    // looks at both and expects each batch to list its live orders and no others.
    SaveManager::AddMockAllianceToPlayerSave();
    for (const Ptr<const Alliance> renewed :
         {Ptr<const Alliance>(completed->alliance), Ptr<const Alliance>(&alliance())}) {
        for (const Ref<AllianceBatchOrder>& batch : renewed->batchOrders) {
            EXPECT_EQ(batch->bigOrders, batch->LiveOrders());
        }
    }
}

// A save made for another player id, as the bot makes them, still has the player deliver the city's orders offline.
TEST_F(OfflineBackendTest, TheOwnAllianceOfASaveMadeForAnotherIdIsThePlayers) {
    const int player = PlayerSettings::PlayerID();
    Alliance& own = alliance();
    // The test goes on to use the first and only member, so it stops here if the alliance is made
    // up differently.
    ASSERT_EQ(own.members.size(), 1U);
    AllianceMember& member = *own.members.front();
    // The player's id is stored in three places: in the member, in each of its investments and in
    // the orders it has claimed. All of them are set to the foreign id, because a place that was
    // missed when the alliance is taken over would leave the player half a stranger.
    member.playerId = 1;
    for (const Ref<PlayerInvestment>& investment : member.playerInvestments) {
        investment->playerId = 1;
    }
    const Ref<AllianceBigOrder> held = own.GetBatchOrder(InvestmentBuildingType::Bank)->bigOrders.at(0);
    held->claimedByPlayer = 1;

    // The expectations below read through references taken before this call, so they hold only if
    // the ids are changed in place and the objects are not replaced.
    SaveManager::AddMockAllianceToPlayerSave();
    EXPECT_EQ(member.playerId, player);
    EXPECT_THAT(Select(member.playerInvestments, &PlayerInvestment::playerId), Each(player));
    EXPECT_EQ(held->claimedByPlayer, player);

    // With the order paid for and held under the right id, completing it has to succeed, which
    // shows that the changed ids are also the ones the rules look at.
    Give(TestResource::Silver, 500);
    const auto data = MakeRef<AllianceBigOrderValidationData>();
    data->bigOrderInGameId = held->InGameId;
    data->investmentBuildingType = InvestmentBuildingType::Bank;
    EXPECT_EQ(ASK(BaseResponse, IAllianceClient, CompleteOrder(data, {}, {}))->status, OK);
}

TEST_F(OfflineBackendTest, JoiningOpensTheOwnAllianceAndLeavingAnswersACopyOfIt) {
    alliance().GetInvestmentState(InvestmentBuildingType::TownHall)->AddBuildingTokens(100);
    // The 5 in the request is an alliance id and has no link to the 5 expected as the member
    // limit. Whatever id is asked for, the answer is the player's own alliance, now open to
    // others.
    const auto joined = ASK(BaseResponse, IAllianceClient, AllianceJoin(MakeRef<AllianceIdValidationData>(5), {}, {}));
    EXPECT_EQ(joined->alliance->maxMembers, 5);
    EXPECT_TRUE(joined->alliance->MultiplayerAlliance());

    const auto name = MakeRef<ChangeNameAllianceData>("Kettle Club");
    EXPECT_EQ(ASK(StringResponse, IAllianceClient, ChangeName(name, {}, {}))->trimmedName, "Kettle Club");
    // Compares addresses and not contents. The alliance in the answer must be a separate object,
    // so that changing it cannot reach the installed one.
    EXPECT_NE(ASK(BaseResponse, IAllianceClient, AllianceLeave(name, {}, {}))->alliance, &alliance());
}

TEST_F(OfflineBackendTest, AKickedMemberIsGoneFromTheAnswerAndSearchesFindMadeUpAlliances) {
    // Gives the alliance a second member, so that there is someone to kick. The same request is
    // refused when no member has the id 77.
    alliance().AddNewMember(77, "Tansy", save(), {});
    const auto kicked = ASK(BaseResponse, IAllianceClient, AllianceKick(MakeRef<KickAllianceData>(77), {}, {}));
    EXPECT_THAT(Select(kicked->alliance->members, &AllianceMember::playerId), ElementsAre(PlayerSettings::PlayerID()));
    // The count is stored apart from the list of members, so it has to be checked separately.
    EXPECT_EQ(kicked->alliance->currentMembers, 1);

    AllianceList found;
    // Copies the list, which is handed over by reference and could be gone once the reply returns.
    const Reply<AllianceList> keep = [&](const AllianceList& list) { found = list; };
    const auto search = MakeRef<SearchAllianceData>(-1, "abc");
    // The list does not come with the returned answer but through the reply, and that runs only
    // when the success callback is invoked. Without this step found would stay empty.
    Client<IAllianceClient>().SearchAlliances(search, keep, {}).Result()->InvokeSuccessCallBack();
    // The made-up alliances take their name from the search text: "abc" gives three times
    // "abc_FAKE".
    EXPECT_THAT(Select(found.value(), &Alliance::Name), ElementsAre("abc_FAKE", "abc_FAKE", "abc_FAKE"));
}

TEST_F(OfflineBackendTest, ASaveThatWasResetHasAnAllianceOnceItIsInstalled) {
    // The save in the answer has to be installed first, because alliance() reads from the
    // installed save. The one member counted afterwards is the player.
    SaveManager::SetSave(ASK(PlayerSaveResponse, IPlayerInitClient, ResetSave({}, {}))->playerSave);
    EXPECT_EQ(alliance().currentMembers, 1);
}

TEST_F(OfflineBackendTest, ATrustSubOrderIsRefusedAfterTheDeadline) {
    const auto order = MakeRef<ActiveTrustOrder>();
    // Five minutes are left at first. The clock later moves on by ten, which puts the second
    // request five minutes past the deadline.
    order->orderFinish = clock.UtcNow().AddMinutes(5);
    order->subOrders.push_back(MakeRef<ActiveSubTrustOrder>());
    order->subOrders.back()->cost = CraftedItemAmount(Resource::GetInstance(TestResource::Potion), 1);
    Inventory& inventory = *save().resourceSaveData->inventory;
    // The goods are in stock from the start, and the first request does not use them up in the
    // installed save. The second refusal is therefore due to the time and not to a missing potion.
    inventory.AddResource(order->subOrders.back()->cost);
    save().customerSaveData->customerManager->currentTrustOrder = order;

    EXPECT_EQ(ASK(BaseResponse, ICustomerClient, CompleteTrustSubOrder(Id(0), {}))->status, OK);
    clock.Advance(TimeSpan::FromMinutes(10));
    EXPECT_EQ(ASK(BaseResponse, ICustomerClient, CompleteTrustSubOrder(Id(0), {}))->status, Refused);
}

TEST_F(OfflineBackendTest, TheLoginAnswersACopyWithTheMissionsThatItUnlocked) {
    // Gives the login a mission to unlock. The answer must list 501 as new, and nothing besides
    // it.
    AddDesign<MissionDescription>(501, "new in this version", [](MissionDescription& mission) {
        mission.MissionType = MissionType::MergeItem;
        mission.TargetValue = 3;
    });
    const auto login = ASK(PlayerLoginResponse, IPlayerInitClient, Login(MakeRef<PlayerLoginData>(), {}, {}));
    EXPECT_EQ(login->PlayerId, 1);
    EXPECT_THAT(login->newMissions, ElementsAre(501));
    // Compares addresses: the login may unlock missions in the save that it answers, but that must
    // not be the object the client is already using.
    EXPECT_NE(login->playerSave, &save());
    EXPECT_EQ(ASK(BaseResponse, IPlayerInitClient, GetSaveMetadata({}, nullptr))->status, OK);
}

TEST_F(OfflineBackendTest, TheFixedAnswersOfTheShopAndTheLiveEvents) {
    // The designs are registered before the first request, so that a fixed answer that names a
    // design by its id can find it.
    AddDesign<GridItemData>(1, "gift");
    AddDesign<Resource>(9, "token").type = ResourceType::Currency;
    const auto mails = ASK(MailBoxResponse, IMailBoxClient, GetMails(MakeRef<MailBoxValidationData>(), {}))
                           ->mailBoxState->mailBoxSaveStates;
    EXPECT_EQ(mails.size(), 4u);
    // The mails have just been made for the answer, but they must not count as changes that still
    // have to be tracked.
    EXPECT_THAT(Select(mails, &MailBoxSaveState::isDirty), testing::Each(TrackingStatus::UNCHANGED));
    // Asking for the mails does not store them, so the test does it. Otherwise the claim below
    // would find no mail 3 and be refused.
    save().mailBoxSaveData->mailBoxLiveState->mailBoxSaveStates = mails;
    EXPECT_EQ(ASK(BaseResponse, IMailBoxClient, ClaimMail(MakeRef<MailBoxValidationData>(3), {}))->status, OK);

    const auto gift =
        ASK(RedeemCodeResponse, IRedeemCodeClient, ClaimRedeemCode(MakeRef<RedeemCodeValidationData>(), {}, {}));
    // An amount is written as the id of the resource and the quantity, so the code yields 50 of
    // resource 2.
    EXPECT_EQ(ToJson(gift->redeemCodeAmountData.value().resourceAmounts), R"(["2,50"])");
    EXPECT_THAT(ASK(ChallengePassResponse, IChallengePassClient, GetRecentChallengePasses({}))->challengePasses,
                ElementsAre());

    // The new slot is numbered after the last one, so setting this to 5 makes 6 the expected id.
    save().craftSaveData->craftSlots.back()->Id = 5;
    const auto unlock = MakeRef<UnlockNextCraftSlotValidationData>(false);
    EXPECT_EQ(ASK(UnlockNextCraftSlotServerResponse, ICraftClient, UnlockNextCraftSlot(unlock, {}))->craftSlot->Id, 6);
}

// Makes request data with nothing but the defaults of its type. Such a request often names nothing
// that exists, which the test below allows for.
template <class T>
Ref<T> Empty() {
    return MakeRef<T>();
}

/// Every operation of every offline client, named by what it reaches on a board of three seeds, or by nothing at all.
TEST_F(OfflineBackendTest, EveryOperationAnswersAtOnceAndLeavesTheInstalledSaveAlone) {
    // Three seeds in a row give the click and the drag below something real to work on, so that
    // the merge has a board to change in its own copy.
    for (int x = 0; x < 3; ++x) {
        Put(TestItem::Seed, {x, 0});
    }
    const auto click = Click({0, 0});
    const auto drag = Drop({0, 0}, {1, 0});
    const auto buy = Empty<BuyableValidationData>();
    const auto id = Empty<GenericValidationData>();
    const auto order = Empty<AllianceBigOrderValidationData>();
    const auto name = Empty<ChangeNameAllianceData>();
    const auto search = Empty<SearchAllianceData>();
    const auto mail = Empty<MailBoxValidationData>();
    const auto none = Empty<BaseValidationData>();
// The text of the call becomes the name shown in a failure, and the same text is compiled into the
// lambda, so the two cannot differ. The lambdas refer to the request data above by reference and
// are run within this function, while that data still exists.
#define ANY(Interface, call) {#call, [&] { return Client<Interface>().call; }}
    // Nothing collects the operations automatically, so a new one has to be added by hand to be
    // covered. Its place does not matter, as each call is expected to leave the save just as it
    // found it.
    const std::vector<std::pair<std::string, std::function<RequestTask()>>> operations{
        ANY(IAllianceClient, CompleteOrder(order, {}, {})),
        ANY(IAllianceClient, ClaimOrder(order, {}, {})),
        ANY(IAllianceClient, UnclaimOrder(order, {}, {})),
        ANY(IAllianceClient, SwitchOrder(order, {}, {})),
        ANY(IAllianceClient, ChangeName(name, {}, {})),
        ANY(IAllianceClient, FirstTimeCreate(name, {}, {})),
        ANY(IAllianceClient, FirstTimeAutoJoin(name, {}, {})),
        ANY(IAllianceClient, GetAllianceSuggestions(search, {}, {})),
        ANY(IAllianceClient, FirstTimeGetAllianceSuggestions(search, {}, {})),
        ANY(IAllianceClient, SearchAlliances(search, {}, {})),
        ANY(IAllianceClient, SetAutojoin(Empty<AllianceJoinSettingsData>(), {}, {})),
        ANY(IAllianceClient, AllianceJoin(Empty<AllianceIdValidationData>(), {}, {})),
        ANY(IAllianceClient, AllianceLeave(name, {}, {})),
        ANY(IAllianceClient, AllianceKick(Empty<KickAllianceData>(), {}, {})),
        ANY(IAllianceClient, ValidateGetSocialGroup(none, {}, {})),
        ANY(IMergeGridClient, MergeGridItems(drag, {}, {})),
        ANY(IMergeGridClient, UseItemOnOtherItem(drag, {})),
        ANY(IMergeGridClient, SwapGridItems(drag, {})),
        ANY(IMergeGridClient, MoveGridItem(drag, {}, {})),
        ANY(IMergeGridClient, ReleaseUnspawned(click, {})),
        ANY(IMergeGridClient, UpdateLockedTileList(click, {})),
        ANY(IMergeGridClient, StartBuildGridItem(click, {})),
        ANY(IMergeGridClient, SpeedupBuildGridItem(click, {})),
        ANY(IMergeGridClient, SendBuildCompleted(Empty<MultipleGridItemValidationData>(), {})),
        ANY(IMergeGridClient, PurchaseLockedAreaBuyable(buy, {})),
        ANY(IMergeGridClient, UnlockCloudArea(id, {}, {})),
        ANY(IMergeGridClient, SpawnBubbleItems(Empty<SpawnBubbleValidationData>(), {})),
        ANY(IMergeGridClient, ClaimButterflyItem(Empty<ClaimButterflyItemValidationData>(), {})),
        ANY(IMergeGridClient, SpawnButterflies({})),
        ANY(IMergeGridClient, RedeemDiscoveryReward(id, {})),
        ANY(IMergeGridClient, RemoveItemWithShovel(id, {})),
        ANY(IGridCollectibleClient, CollectItem(click, {})),
        ANY(IHarvestClient, StartHarvest(click, {})),
        ANY(IHarvestClient, CompleteHarvest(click, {})),
        ANY(IHarvestClient, FreeSpeedupHarvest(click, {})),
        ANY(IProductionFarmClient, CollectHarvest(click, {})),
        ANY(IProductionFarmClient, FreeSpeedupProductionFarm(click, {})),
        ANY(IMansionClient, StartHarvestMansion(click, {})),
        ANY(IMansionClient, SpeedupRefreshMansion(click, {})),
        ANY(IMansionClient, GivePointsToMansion(drag, {})),
        ANY(IChestClient, OpenChest(click, {})),
        ANY(ITrustCharacterClient, UnlockTrustCharacter(click, {})),
        ANY(IFreeEnergyScratchClient, GetRandomEnergyState(Empty<FreeEnergyScratchValidationData>(), {})),
        ANY(IGemSpeedUpClient, Purchase(Empty<GridItemGemSpeedUpValidationData>(), {})),
        ANY(IGemSpeedUpClient, Purchase(Empty<CraftSlotGemSpeedUpValidationData>(), {})),
        ANY(IMergeMarketClient, RefreshMergeMarket(none, {})),
        ANY(IMergeMarketClient, Purchase(Empty<MergeMarketValidationData>(), {})),
        ANY(IMergeMarketClient, PurchaseRefreshMarket(Empty<MergeMarketRefreshValidationData>(), {})),
        ANY(IChallengePassClient, GetRecentChallengePasses({})),
        ANY(IChallengePassClient, ActivateChallengePass(id, {})),
        ANY(IChallengePassClient, RedeemAndDeactivePass(id, {})),
        ANY(IChallengePassClient, RedeemReward(Empty<ChallengePassRewardValidationData>(), {})),
        ANY(IChallengePassClient, BuyChallengePass(id, {})),
        ANY(IDailyLiveOpsClient, UpdateDailyLiveOpsState(none, {})),
        ANY(IMailBoxClient, GetMails(mail, {})),
        ANY(IMailBoxClient, ClaimMail(mail, {})),
        ANY(IMailBoxClient, DeleteMail(mail, {})),
        ANY(IMailBoxClient, ReadMail(mail, {})),
        ANY(IRedeemCodeClient, ClaimRedeemCode(Empty<RedeemCodeValidationData>(), {}, {})),
        ANY(IAdsClient, RedeemAd(Empty<RedeemAdValidationData>(), {})),
        ANY(IAdsClient, AddAppsflyerData(Empty<AppsFlyerData>(), {})),
        ANY(IPlayerInitClient, GetSave({}, {})),
        ANY(IPlayerInitClient, ResetSave({}, {})),
        ANY(IPlayerInitClient, Login(Empty<PlayerLoginData>(), {}, {})),
        ANY(IPlayerInitClient, SetPlayerName("Wren", {}, {})),
        ANY(IPlayerInitClient, ServerTime({})),
        ANY(IPlayerInitClient, GetSaveMetadata({}, nullptr)),
        ANY(IPlayerInitClient, SetSaveAsDisabled({}, nullptr)),
        ANY(IPlayerInitClient, StartCrossLink({})),
        ANY(IPlayerInitClient, CompleteCrossLink({}, Empty<LinkAccountValidationData>())),
        ANY(IMissionClient, CompleteMissions(Empty<CompleteMissionValidationData>(), {})),
        ANY(IMissionClient, GetDailyMissions({})),
        ANY(IMissionClient, RedeemDailyMissionReward(id, {})),
        ANY(IMissionClient, ClaimDailyMissionStreakReward({})),
        ANY(IPlayerAvatarClient, SetPlayerAvatar(Empty<PlayerAvatarValidationData>(), {})),
        ANY(ITutorialClient, SetTutorialProgress(Keep(&TutorialSaveData::Instance()), {})),
        ANY(IShopGridClient, PlaceShopPlaceable(Empty<AddShopPlaceableValidationData>(), {})),
        ANY(IShopGridClient, RemoveShopPlaceable(Empty<RemoveShopPlaceableValidationData>(), {})),
        ANY(IShopGridClient, MoveShopPlaceable(Empty<MoveShopPlaceableValidationData>(), {})),
        ANY(IShopGridClient, SetFloorSkins(Empty<SetFloorSkinValidationData>(), {})),
        ANY(IShopGridClient, SetWallpapers(Empty<SetWallpapersValdationData>(), {})),
        ANY(ICraftClient, StartCraftItem(Empty<StartCraftValidationData>(), {})),
        ANY(ICraftClient, CompleteCraftItem(Empty<CompleteCraftValidationData>(), {})),
        ANY(ICraftClient, UnlockNextCraftSlot(Empty<UnlockNextCraftSlotValidationData>(), {})),
        ANY(ICustomerClient, CreateCustomers(clock.UtcNow(), {})),
        ANY(ICustomerClient, CompleteOrder(id, {})),
        ANY(ICustomerClient, RejectOrder(id, {})),
        ANY(ICustomerClient, DiscountOrder(id, {})),
        ANY(ICustomerClient, SurchargeOrder(id, {})),
        ANY(ICustomerClient, ProposeOrder(Empty<ProposeOrderValidationData>(), {})),
        ANY(ICustomerClient, ChatWithCustomer(id, {})),
        ANY(ICustomerClient, FinishTrustOrder({})),
        ANY(ICustomerClient, CompleteTrustSubOrder(id, {})),
        ANY(ICustomerClient, ActivateTrustOrder({})),
        ANY(ICustomerClient, RejectTrustOrder({})),
        ANY(ICustomerClient, StartStoryChain(id, {})),
        ANY(ICustomerClient, CompleteStorySubOrder(id, {})),
        ANY(ICustomerClient, FinishStoryChain({})),
        ANY(IRelicPackClient, ShowOffer(none, {})),
        ANY(IBuyableClient, PurchaseGridItemBuyable(buy, {})),
        ANY(IBuyableClient, PurchaseResourceBuyable(buy, {})),
        ANY(IBuyableClient, PurchaseShopObjectBuyable(buy, {})),
        ANY(IBuyableClient, PurchaseShopSkinBuyable(buy, {})),
        ANY(IBuyableClient, PurchaseShopObjectUpgradeBuyable(Empty<ShopObjectUpgradeBuyableValidationData>(), {})),
        ANY(IBuyableClient, PurchaseMergeEnergyBuyable(buy, {})),
        ANY(IBuyableClient, PurchaseTrustPackBuyable(buy, {})),
        ANY(IBuyableClient, PurchaseFloorTileBuyable(buy, {})),
        ANY(IBuyableClient, PurchaseAvatarCustomizationBuyable(buy, {})),
        ANY(IBuyableClient,
            PurchaseUpgradeCraftedItemQualityBuyable(Empty<UpgradeCraftedItemQualityBuyableValidationData>(), {})),
    };
#undef ANY
    // Turns the whole installed save into text, so a change in any field that is serialized shows
    // up without naming the field. What the serializer leaves out is not covered.
    const auto json = [] { return ToJson(Keep(&save()), JsonDefaultSettings::GetDefaultSettings()); };
    int answered = 0;
    for (const auto& [operation, send] : operations) {
        SCOPED_TRACE(operation);
        // Taken anew for each operation, so a change is blamed on the call that made it and not on
        // all those after it.
        const std::string before = json();
        try {
            const RequestTask answer = send();
            // Nothing is waited for between the call and this check, so an offline answer must be
            // complete as soon as it is returned. The status is not looked at: a refusal counts as
            // an answer just as a success does.
            EXPECT_TRUE(answer.IsSucceeded() && answer.Result());
            ++answered;
        } catch (const std::exception&) {
            // Outside a touch, a rule with nothing to work on fails the call; that too leaves the save alone.
        }
        // Stands behind the catch so that it also covers calls that threw, where work was broken
        // off halfway.
        EXPECT_EQ(json(), before);
        // The switch for events is global. A call that turned it off and did not turn it on again,
        // for instance because it threw, would silence the events of everything that follows.
        EXPECT_TRUE(CallEventState::CallEvents);
    }
    // Keeps the catch above from hiding a general failure: more than three quarters of the calls
    // must return. The division drops the remainder, so for 10 operations 30 / 4 gives 7 and at
    // least 8 would have to answer.
    EXPECT_GT(answered, CountOf(operations) * 3 / 4);
}

} // namespace
} // namespace Velmor
