/*
 * Follows an alliance's city through its cycle: members deliver goods for orders, orders bring
 * tokens, tokens raise buildings, and the level reached decides which orders come next. The town
 * hall limits how far the others may rise, so changes to it show up in their levels and orders
 * too. Tests work on the alliance in the save and call TryImmediateUpdate first where they need
 * orders to be there. Design edits and clock moves set up the special cases, and the last test
 * compares a server's result with a client's.
 */
#include "core/serial/Serializer.h"
#include "engine/data/city/InvestmentLevels.h"
#include "engine/data/liveops/DailyBuffData.h"
#include "engine/data/liveops/DailyBuffLiveData.h"
#include "engine/logic/city/CityLogic.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/liveops/DailyLiveOpsState.h"
#include "tests/support/engine/SaveTest.h"

namespace Velmor {
namespace {

using namespace TestResource;
using enum InvestmentBuildingType;
using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

class City : public SaveTest {
protected:
    // The enum's value is also the id of the design. Edits reach buildings that already exist, as
    // their caps are worked out from the design when asked.
    static InvestmentLevels& DesignOf(InvestmentBuildingType type) {
        return Edit(InvestmentLevels::GetInstance(static_cast<int>(type)));
    }

    InvestmentBuildingState& Building(InvestmentBuildingType type) const {
        return *alliance().GetInvestmentState(type);
    }
    AllianceBatchOrder& Batch(InvestmentBuildingType type) const { return *alliance().GetBatchOrder(type); }
    std::vector<int> Numbers(InvestmentBuildingType type) const {
        return Select(Batch(type).LiveOrders(), &AllianceBigOrder::InGameId);
    }

    // Gives the 50 Silver an order costs and delivers the first live order that isn't completed.
    // The batch must have such an order, since the result of the search is dereferenced unchecked.
    void Deliver(InvestmentBuildingType type) const {
        Give(Silver, 50);
        const auto open = FirstOrDefault(Batch(type).LiveOrders(), [](const auto& order) { return !order->completed; });
        CityLogic::CompleteBigOrder(alliance(), Batch(type), *open, inventory(), missions(),
                                    *save->dailyLiveOpsSaveData, claim(), PlayerId);
    }

    /// The costs of fifty orders for goods of one definer, asked in amounts from 2 to 10.
    std::vector<ResourceAmount> DrawCosts(ResourceSubType kinds, int lowTier, int highTier) const {
        AllianceBigOrderDefiner definer;
        definer.craftSubcategory = kinds;
        definer.craftTier = lowTier;
        definer.maxCraftTier = highTier;
        definer.minAmount = 2;
        definer.maxAmount = 10;
        // Fifty orders from a single definer, enough for a random draw to show its range of goods
        // and amounts.
        const BatchOrdersData group{
            .amountOrdersToCreate = 50, .itemQuality = ItemQuality::Rare, .bigOrderDefiners = {&definer}};
        return Select(Batch(Bank).CreateTokenBatchOrders({0, {}, {group}, 3}, true, 0), &AllianceBigOrder::cost);
    }

    std::vector<int> DrawGoods(ResourceSubType kinds, int lowTier, int highTier) const {
        return Select(DrawCosts(kinds, lowTier, highTier),
                      [](const ResourceAmount& cost) { return cost.resource->Id; });
    }
};

TEST_F(City, TokensRaiseABuildingAsFarAsTheTownHallAllows) {
    // One token short of the 100 that level 1 takes.
    Building(Bank).AddBuildingTokens(99);
    EXPECT_EQ(Building(Bank).CurrentLevel(), 0);
    EXPECT_FALSE(Building(Bank).TownHallCapReached());

    // 99 + 201 = 300 tokens are enough for level 2, but with the town hall at 0 the Bank stops at
    // 1. The surplus is kept, so the Bank reaches its top level as soon as the hall rises, without
    // further tokens.
    Building(Bank).AddBuildingTokens(201);
    EXPECT_EQ(Building(Bank).TokenLevel(), 2);
    EXPECT_EQ(Building(Bank).CurrentLevel(), 1);
    EXPECT_TRUE(Building(Bank).TownHallCapReached());

    // A higher requirement holds the Academy back before it has any tokens, until the hall gets to
    // level 1.
    DesignOf(Academy).TownHallLevelRequired = 1;
    EXPECT_TRUE(Building(Academy).TownHallCapReached());

    Building(TownHall).AddBuildingTokens(100);
    EXPECT_FALSE(Building(Academy).TownHallCapReached());
    EXPECT_TRUE(Building(Bank).MaxLevelReached());
    EXPECT_FALSE(Building(Bank).NextLevelData());
    // Adding one building's state to another works for the same type alone.
    EXPECT_THROW_WITH(Building(Bank).AddBuildingTokens(Building(TownHall)), InvalidOperationException,
                      "tried to add different state building types");
}

TEST_F(City, MembersBringTheirTokensAndTakeThemAlong) {
    const auto brought = InvestmentBuildingState::CreateNew(Bank);
    brought->AddBuildingTokens(120);
    Building(Bank).AddBuildingTokens(5);

    const Ref<AllianceMember> guest = alliance().AddNewMember(2, "Guest", *CopyOf(save), {brought});
    EXPECT_EQ(Building(Bank).TotalBuildingTokens(), 125);
    EXPECT_EQ(alliance().currentMembers, 2);

    const auto taken = alliance().RemoveMember(*guest);
    alliance().TryImmediateUpdate();
    // The guest's 120 tokens leave with the guest, and 125 falls back to the 5 the Bank had
    // before.
    EXPECT_EQ(Building(Bank).TotalBuildingTokens(), 5);
    EXPECT_EQ(alliance().currentMembers, 1);
    EXPECT_FALSE(alliance().GetMember(2));
    // The investments handed back are marked as deleted.
    EXPECT_THAT(Select(taken, &PlayerInvestment::IsDirty), Each(TrackingStatus::DELETED));
}

TEST_F(City, ACloneSharesNothingAndHasItsOwnTownHall) {
    // Creates the orders first, so that the clone has one to complete below.
    alliance().TryImmediateUpdate();
    const std::string before = ToJson(alliance());

    const Ref<Alliance> clone = alliance().DeepClone();
    EXPECT_EQ(ToJson(*clone), before);
    clone->GetInvestmentState(TownHall)->AddBuildingTokens(100);
    clone->GetBatchOrder(Bank)->bigOrders.at(0)->MarkComplete(1);
    clone->RemoveMember(*clone->members.at(0));

    // The cap is one above the hall's level. The clone's Bank has to see the clone's hall at level
    // 1 and not the original's at 0, which would give 1.
    EXPECT_EQ(clone->GetInvestmentState(Bank)->TownHallLevelCap(), 2);
    EXPECT_EQ(ToJson(alliance()), before);
}

TEST_F(City, PersistentOrdersOutlastTheClockButNotALevel) {
    std::vector<BatchOrdersData>& groups = DesignOf(TownHall).Levels[0].BatchOrderSubGroups;
    // The list copies groups[0] three times before the assignment replaces the vector it came
    // from. Each group makes two orders, and the middle one's are to persist.
    groups = {groups[0], groups[0], groups[0]};
    groups[1].persistOrders = true;
    EXPECT_TRUE(alliance().TryImmediateUpdate());
    EXPECT_THAT(Numbers(TownHall), ElementsAre(1, 2, 3, 4, 5, 6));

    clock.Advance(TimeSpan::FromHours(8) - TimeSpan::FromSeconds(1));
    EXPECT_FALSE(alliance().TryImmediateUpdate());
    clock.Advance(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(alliance().TryImmediateUpdate());
    // Orders 3 and 4 persist. The four new ones are numbered on from the highest kept number, so 5
    // and 6 are used again.
    EXPECT_THAT(Numbers(TownHall), ElementsAre(3, 4, 5, 6, 7, 8));

    // A new level drops persistent orders as well, and numbering starts at 1.
    Building(TownHall).AddBuildingTokens(100);
    EXPECT_TRUE(alliance().TryImmediateUpdate());
    EXPECT_THAT(Numbers(TownHall), ElementsAre(1, 2));
}

TEST_F(City, ADeliveredBatchIsRenewedWhateverDeletedOrdersItStillHolds) {
    alliance().TryImmediateUpdate();
    const Ref<AllianceBigOrder> expired = Batch(Bank).GetBigOrder(1);
    clock.Advance(TimeSpan::FromHours(9));
    alliance().TryImmediateUpdate();
    // With the Silver in hand, the expired order can't be refused for lack of goods, so the
    // refusal below is down to its expiry.
    Give(Silver, 50);
    EXPECT_NE(Batch(Bank).GetBigOrder(1), expired);
    EXPECT_FALSE(expired->CanComplete(inventory(), PlayerId));

    // Two deliveries empty the batch. Expired orders it still holds must not count as open, or the
    // two new ones would not appear.
    Deliver(Bank);
    Deliver(Bank);

    EXPECT_THAT(Select(Batch(Bank).LiveOrders(), &AllianceBigOrder::completed), ElementsAre(false, false));
}

TEST_F(City, ABuildingAtTheCapHasNoOrdersUntilTheTownHallRises) {
    alliance().TryImmediateUpdate();
    // The first two deliveries use up a batch and the third comes from its renewal. It takes the
    // Bank to its cap, where orders stop and no refresh time is set.
    for (int i = 0; i < 3; ++i) {
        Deliver(Bank);
    }
    EXPECT_THAT(Numbers(Bank), IsEmpty());
    EXPECT_EQ(Batch(Bank).refreshTime, TimeWrapper::MinValue);
    EXPECT_FALSE(alliance().NeedsImmedidateUpdate());

    for (int i = 0; i < 3; ++i) {
        Deliver(TownHall);
    }
    // The Bank's orders return through the hall's rise itself, without an update call from the
    // test.
    EXPECT_THAT(Numbers(Bank), ElementsAre(1, 2));
    EXPECT_EQ(alliance().maxMembers, 5);
}

TEST_F(City, OrdersAskForGoodsThatFitTheDefiner) {
    // Without a subcategory, the first number is taken as the id of the good itself and not as a
    // tier.
    EXPECT_THAT(DrawGoods(ResourceSubType::None, Ring, 0), Each(Ring));
    // Subcategories combine as flags, and goods of either kind may be drawn.
    EXPECT_THAT(DrawGoods(ResourceSubType::Tome | ResourceSubType::Ring, 1, 3), Each(AnyOf(Tome, Ring)));
    EXPECT_THROW_WITH(DrawGoods(ResourceSubType::ALL, 3, 0), ArgumentOutOfRangeException,
                      "no recipies found to create random batchOrders Bank level: 3");

    // Tier 2 is the upper half of the range, which goes with the lower half of the amounts.
    for (const ResourceAmount& cost : DrawCosts(ResourceSubType::ALL, 1, 2)) {
        // Amounts run from 2 to 10 with 6 in the middle, so 6 is allowed for both tiers. Elixir is
        // the tier 2 good here.
        EXPECT_TRUE(cost.resource->Id == Elixir ? cost.amount <= 6 : cost.amount >= 6) << cost.ToString();
        EXPECT_EQ(cost.quality, ItemQuality::Rare);
    }
}

TEST_F(City, TheTierDrawEndsAndKeepsToTheLowestTier) {
    EXPECT_THAT(DrawGoods(ResourceSubType::ALL, 2, 0), Each(Elixir));
    // A highest tier of 0 sets no upper limit: starting from tier 1, the tier 2 Elixir still turns
    // up among the fifty.
    EXPECT_THAT(DrawGoods(ResourceSubType::ALL, 1, 0), testing::Contains(Elixir));
    // A huge upper tier must neither keep the draw running nor lead to goods below tier 2.
    EXPECT_THAT(DrawGoods(ResourceSubType::ALL, 2, 1'000'000'000), Each(Elixir));
}

TEST_F(City, AnOrderTakesTheAskedQualityOrBetterFromWhoeverClaimedIt) {
    AllianceBigOrder order(1);
    order.cost = Amount(Potion, 1, ItemQuality::Rare);
    Give(Potion, 1, ItemQuality::Uncommon);
    EXPECT_FALSE(order.CanComplete(inventory(), PlayerId));

    Give(Potion, 1, ItemQuality::Epic);
    EXPECT_TRUE(order.CanComplete(inventory(), PlayerId));
    EXPECT_TRUE(CityLogic::CanAffordCompleteBigOrder(order, inventory()));
    // The goods are still in stock, so the claim by another player is what blocks the delivery.
    order.claimedByPlayer = 2;
    EXPECT_FALSE(order.CanComplete(inventory(), PlayerId));
}

TEST_F(City, ServerAndClientAgreeOnADeliveryWithBuffs) {
    DailyBuffData& buff = AddDesign<DailyBuffData>(1, "tokens");
    buff.durationInMinutes = 60;
    buff.buffTypeData.ExtraInvestmentTokens = 30;
    DailyBuffLiveData& live = AddDesign<DailyBuffLiveData>(1, "tokens_today");
    live.dailyBuffData = &buff;
    // With buffs of 60 minutes, those begun 0 and 59 minutes ago still run and the one begun 60
    // minutes ago has ended. The two active ones add 2 * 30 tokens to the order's own 40, which
    // makes 100.
    for (const int minutesAgo : {0, 59, 60}) {
        const auto state = MakeRef<DailyBuffState>();
        state->dailyBuffLiveData = Keep(&live);
        state->activationTime = Start.AddMinutes(-minutesAgo);
        save->dailyLiveOpsSaveData->dailyLiveOpsState->dailyBuffStates.push_back(state);
    }
    const auto spent = Watch(MissionType::SpendResource, Silver);
    const auto tokens = Watch(MissionType::EarnInvestTokens, static_cast<int>(Academy));
    const auto level = Watch(MissionType::CityReachInvestmentLevel, static_cast<int>(Academy), 1);
    alliance().TryImmediateUpdate();
    Give(Silver, 70);

    // Copied once buffs, missions and Silver are in place, so both sides begin with the same data.
    const Ref<PlayerSave> server = CopyOf(save);
    const Ref<Alliance> answer = server->allianceData->alliance;
    CityLogic::CompleteBigOrder(*answer, *answer->GetBatchOrder(Academy),
                                *answer->GetBatchOrder(Academy)->GetBigOrder(1), *server->resourceSaveData->inventory,
                                *server->missionSaveData->MissionContainer, *server->dailyLiveOpsSaveData,
                                ClaimMissionRewardParameters(*server), PlayerId);
    // Taken before SetAlliance swaps in the answer, because afterwards the lookup would find the
    // server's order, already completed.
    const Ref<AllianceBigOrder> order = Batch(Academy).GetBigOrder(1);
    save->allianceData->SetAlliance(answer);
    CityLogic::CompleteBigOrderClient(*answer, *order, inventory(), missions(), *save->dailyLiveOpsSaveData, claim(),
                                      Academy);

    EXPECT_EQ(JsonOf(save), JsonOf(server));
    EXPECT_EQ(Held(Silver), 20);
    EXPECT_EQ(spent->CurrentValue, 50);
    EXPECT_EQ(tokens->CurrentValue, 100);
    EXPECT_TRUE(missions().IsMissionCompleted(level->Description()));
    // The delivering member is credited with the full 100 tokens, buffs included, which is enough
    // for level 1.
    const InvestmentBuildingState& share = *answer->GetMember(PlayerId)->playerInvestments.at(3)->investmentState;
    EXPECT_EQ(share.TotalBuildingTokens(), 100);
    EXPECT_EQ(share.UnlockedLevel(), 1);
}

} // namespace
} // namespace Velmor
