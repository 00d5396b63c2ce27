/*
 * Runs purchases of many kinds against a player's save and checks what they take, what they give
 * and when they are refused. A test registers an offer, sets the fields that matter to it and
 * hands it to the purchase logic together with the inventory, the missions and the container of
 * past purchases. That container is the shared memory: rising prices and one-time offers depend on
 * what earlier purchases in the same test left there. A refusal has to leave gems and goods as
 * they were.
 */
#include "engine/data/avatar/AvatarHairStyle.h"
#include "engine/data/board/features/MergeMarketData.h"
#include "engine/data/buyables/ShopBuyables.h"
#include "engine/data/liveops/ChallengePass.h"
#include "engine/data/liveops/ChallengePassData.h"
#include "engine/logic/buyables/BoardBuyableLogic.h"
#include "engine/logic/buyables/IAnalyticsHandler.h"
#include "engine/logic/buyables/OfferBuyableLogic.h"
#include "engine/state/board/AreaRecords.h"
#include "engine/state/board/GridItemBubble.h"
#include "engine/state/board/MergeMarketState.h"
#include "engine/state/buyables/BuyableContainer.h"
#include "engine/state/craft/CraftSlot.h"
#include "engine/state/liveops/ChallengePassProgress.h"
#include "engine/state/player/PlayerAvatar.h"
#include "engine/state/shop/FurnitureInventory.h"
#include "engine/state/trust/UnlockedTrustCharacter.h"
#include "tests/support/engine/BoardDesign.h"
#include "tests/support/engine/SaveTest.h"
#include "tests/support/engine/ShopDesign.h"

namespace Velmor {
namespace {

using namespace TestResource;
using testing::ElementsAre;

/// The player has 200 gems, and everything costs 10.
class BuyableLogicTest : public SaveTest {
protected:
    BuyableLogicTest() { Give(Gem, 200); }

    // Registers an offer and returns it for further changes, which the logic then sees because it
    // is handed the same object. A test that needs a second offer beside the first passes another
    // id, and the name follows from it, as in "offer2".
    template <class Kind>
    static Kind& Offer(int id = 1) {
        return AddDesign<Kind>(id, Format("offer{0}", id), [](Kind& buyable) { buyable.baseCost = Amount(Gem, 10); });
    }

    /// What the purchase took; 0 if it was refused.
    int PricePaid(Ptr<const MergeEnergyBuyable> refill, Ptr<IAnalyticsHandler> analytics = nullptr) const {
        const int before = Held(Gem);
        const bool bought =
            MergeEnergyBuyableLogic::Purchase(refill, work(), inventory(), buyables(), missions(), claim(), analytics);
        // The returned flag must agree with the gems: true exactly when their number changed. An
        // offer that costs nothing would therefore fail here.
        EXPECT_EQ(bought, Held(Gem) != before);
        return before - Held(Gem);
    }
};

TEST_F(BuyableLogicTest, ThePriceClimbsItsStepsAndFallsBackAfterThePeriod) {
    MergeEnergyBuyable& refill = Offer<MergeEnergyBuyable>();
    refill.EnergyRefillAmount = 50;
    // Each step is an amount on top of the base price and the number of purchases that lead up to
    // it. After 1 purchase the price is 10 + 5 = 15, after 2 more it is 10 + 15 = 25, and it stays
    // there. The amounts replace one another rather than add up.
    refill.IncrementalBuyableSteps = {{5, 1}, {15, 2}};
    refill.IncrementResetTimeHours = 24;
    for (const int price : {10, 15, 15, 25, 25}) {
        EXPECT_EQ(PricePaid(&refill), price);
    }
    // Five refills of 50 on top of the initial 100; a refill may go beyond that starting amount.
    EXPECT_EQ(work().CurrentEnergy(), 350);

    // The period has to be exceeded, not just reached: at exactly 24 hours the high price still
    // holds, and one second later the steps start over.
    clock.Advance(TimeSpan::FromHours(24));
    EXPECT_EQ(refill.Cost(buyables()).amount, 25);
    EXPECT_TRUE(buyables().IncrementalHasBeenPurchased(&refill));
    clock.Advance(TimeSpan::FromSeconds(1));
    EXPECT_FALSE(buyables().IncrementalHasBeenPurchased(&refill));
    EXPECT_EQ(PricePaid(&refill), 10);
    EXPECT_EQ(PricePaid(&refill), 15);
}

TEST_F(BuyableLogicTest, APurchaseIsReportedAndARefusalChangesNothing) {
    // Serves as handler and repository in one by returning itself, and keeps the text of the costs
    // reported to it.
    struct Ledger : IAnalyticsHandler, IResourceAnalyticsRepository {
        IResourceAnalyticsRepository& ResourceAnalyticsRepository() override { return *this; }
        void AddResourceAmountSpend(const ResourceAmount& cost, std::string_view, int, std::string_view) override {
            spent.push_back(cost.ToString());
        }
        std::vector<std::string> spent;
    } ledger;
    const Ref<ActiveMission> spend = Watch(MissionType::SpendResource, Gem);
    MergeEnergyBuyable& once = Offer<MergeEnergyBuyable>();
    once.nonConsumable = true;
    once.IncrementalBuyableSteps = {{5, 1}};
    MergeEnergyBuyable& dear = Offer<MergeEnergyBuyable>(2);
    // One gem more than the 190 left after the first purchase, so this one fails on price while
    // the repeated one fails on being sold already.
    dear.baseCost.amount = 191;

    EXPECT_EQ(PricePaid(&once, &ledger), 10);
    // Comparing the whole save as text catches changes that no single expectation would name.
    const std::string before = JsonOf(save);
    EXPECT_EQ(PricePaid(&once, &ledger), 0);
    EXPECT_EQ(PricePaid(&dear, &ledger), 0);
    EXPECT_EQ(JsonOf(save), before);
    EXPECT_EQ(spend->CurrentValue, 10);
    // One entry, so neither refusal was reported.
    EXPECT_THAT(ledger.spent, ElementsAre("2,10"));
    // The one-time offer has price steps, but buying it must not start a step count.
    EXPECT_TRUE(buyables().IncrementalPurchaseStates.empty());
    EXPECT_THROW_WITH(buyables().AddNonConsumablePurchased(&once), ArgumentException,
                      "Buyable offer1 (Id: 1) has already been purchased");
}

TEST_F(BuyableLogicTest, ASpeedUpIsPricedByTheWholeMinutesLeft) {
    // Minutes left and the expected price. Fractions are dropped, so 1.9 costs the same as a timer
    // that has already run out. The price isn't strictly rising: it falls from 13 to 12 at 16
    // minutes and from 30 to 29 at 45.
    const std::pair<double, int> prices[] = {{-5, 1},  {1.9, 1}, {2, 3},    {10, 9},   {15.9, 13}, {16, 12},
                                             {44, 30}, {45, 29}, {120, 60}, {194, 79}, {200, 81},  {1440, 577}};
    for (const auto& [minutes, price] : prices) {
        EXPECT_EQ(GemSpeedUpBuyableLogic::CalculateDynamicCost(Start.AddMinutes(minutes)), price) << minutes;
    }
}

TEST_F(BuyableLogicTest, OnlyASpeedUpAtAFixedPriceCountsTowardsItsSteps) {
    GemSpeedUpBuyable& speedUp = Offer<GemSpeedUpBuyable>();
    speedUp.IncrementalBuyableSteps = {{5, 1}};
    CraftSlot& slot = *save->craftSaveData->craftSlots.at(0);
    // The first pass pays the price for 60 minutes, 200 - 37 = 163, and leaves the step count
    // alone. The second pays the fixed 10, which leaves 153 and moves the next price to 15. The
    // passes share gems and step count, so their order is part of the expected numbers.
    for (const auto& [dynamic, gemsLeft, nextPrice] : {std::tuple{true, 163, 10}, {false, 153, 15}}) {
        speedUp.dynamicCost = dynamic;
        // The purchase finishes the slot, so the second pass needs a fresh end time.
        slot.completionTime = Start.AddMinutes(60);
        EXPECT_TRUE(
            GemSpeedUpBuyableLogic::Purchase(slot, &speedUp, inventory(), buyables(), work(), missions(), claim()));
        EXPECT_LE(slot.completionTime, Start);
        EXPECT_EQ(Held(Gem), gemsLeft);
        EXPECT_EQ(speedUp.Cost(buyables()).amount, nextPrice);
    }
}

TEST_F(BuyableLogicTest, AnAreaIsBoughtOnceItIsAccessible) {
    LockedArea& island = AddDesign<LockedArea>(1, "island");
    island.gridTiles = {GridTile::GetTile(9, 9)};
    island.buyable = &Offer<LockedAreaBuyable>();
    const Ref<LockedAreaRecord> record = grid().lockedAreas.emplace_back(MakeRef<LockedAreaRecord>(false, &island));
    Ptr<const GridTileSet> opened;
    // The callback keeps the address of the tiles it is given, which lets the test see that the
    // area's own set is passed on and not a copy.
    const auto buy = [&] {
        return LockedAreaBuyableLogic::Purchase(record, grid().lockedAreas, inventory(), *grid().discoveryBook,
                                                grid().gridTileItems, buyables(), missions(), claim(),
                                                [&](const auto& unlocked) { opened = unlocked.unlockedTiles; });
    };
    EXPECT_FALSE(buy());
    record->isAccessible = true;
    EXPECT_TRUE(buy());
    EXPECT_EQ(opened, &island.gridTiles);
    // A bought area leaves the list of locked ones.
    EXPECT_TRUE(grid().lockedAreas.empty());
    EXPECT_EQ(Held(Gem), 190);
}

TEST_F(BuyableLogicTest, AMarketOfferLastsUntilItIsSoldOutOrExpires) {
    MergeMarketBuyable& seeds = Offer<MergeMarketBuyable>();
    seeds.gridItemData = GridItemData::GetInstance(TestItem::Seed);
    seeds.amountOfGridItems = 3;
    // The 2 is how often the offer can be bought.
    const Ref<MergeMarketRecord> record = MakeRef<MergeMarketRecord>(&seeds, 2);
    const Ref<ActiveMission> purchases = Watch(MissionType::MergeMarketPurchase, seeds.Id);
    const auto buy = [&](DateTime expiry, Ref<GridItemBubble> bubble = nullptr) {
        return MergeMarketBuyableLogic::Purchase(record, inventory(), grid().bubbles, bubble, expiry, buyables(),
                                                 missions(), claim());
    };
    // An expiry one second in the past refuses the purchase, while one equal to the current time
    // still lets it through.
    EXPECT_FALSE(buy(Start.AddSeconds(-1)));
    EXPECT_TRUE(buy(Start));
    // Passing the bubble of the first purchase adds to it instead of opening another, so one
    // bubble ends up with 2 * 3 = 6 items. The third attempt fails because the offer is sold out.
    EXPECT_TRUE(buy(Start, grid().bubbles.at(0)));
    EXPECT_FALSE(buy(Start));
    ASSERT_EQ(grid().bubbles.size(), 1U);
    EXPECT_EQ(grid().bubbles[0]->itemsInBubble.size(), 6U);
    EXPECT_EQ(purchases->CurrentValue, 2);
}

TEST_F(BuyableLogicTest, ARefreshOfTheMarketLeavesClientAndServerAlike) {
    using namespace MergeMarketBuyableLogic::RefreshBuyableLogic;
    auto& stall = AddDesign<MergeMarketContainer::MergeMarketSubContainer>(1, "stall");
    // With a single offer to choose from, the new stock is certain and can be compared.
    stall.mergeMarketBuyables = {{.buyable = &Offer<MergeMarketBuyable>(2), .tickets = 1}};
    MergeMarketContainer& stage = AddDesign<MergeMarketContainer>(1, "stage");
    stage.subContainers = {&stall};
    Edit(MergeMarketData::instance).containers = {&stage};
    MergeMarketRefreshBuyableInfo info{.buyable = &Offer<MergeMarketRefreshBuyable>()};
    // The copy is taken before the purchase so that both sides start from the same state.
    const Ref<PlayerSave> server = CopyOf(save);
    EXPECT_TRUE(PurchaseRefreshMarketOnServer(
        *server, info, *server->resourceSaveData->inventory, *server->buyableSaveData->buyableContainer,
        *server->missionSaveData->MissionContainer, ClaimMissionRewardParameters(*server)));
    // The client gets the server's records and expiry through info, and applying them must give
    // the same save as the server's.
    info.records = server->mergeMarketSaveData->MergeMarketState->mergeMarketRecords;
    info.expireTime = server->mergeMarketSaveData->MergeMarketState->expireTime;
    EXPECT_EQ(info.records.size(), 1U);
    EXPECT_EQ(info.expireTime, Start.AddHours(2));

    EXPECT_TRUE(PurchaseRefreshMarketOnClient(*save->mergeMarketSaveData->MergeMarketState, info, inventory(),
                                              buyables(), missions(), claim()));
    EXPECT_EQ(Held(Gem), 190);
    EXPECT_EQ(JsonOf(save), JsonOf(server));
}

TEST_F(BuyableLogicTest, AResourcePackIsRefusedWhileOneOfItsStoresIsFull) {
    ResourceBuyable& pack = Offer<ResourceBuyable>();
    // Iron is held up to 100. The first pack is accepted although 120 doesn't fit: the store ends
    // at 100 while the mission counts the full 120.
    pack.rewards = {Amount(Silver, 500), Amount(Iron, 120)};
    pack.energyRefillAmount = 5;
    const Ref<ActiveMission> earn = Watch(MissionType::EarnResource, Iron);
    // Both passes expect the same numbers, because the second is refused over the full Iron store
    // and must not hand out Silver or energy either.
    for (const bool fits : {true, false}) {
        EXPECT_EQ(ResourceBuyableLogic::Purchase(&pack, inventory(), work(), buyables(), missions(), claim()), fits);
        EXPECT_THAT((std::array{Held(Gem), Held(Silver), Held(Iron), earn->CurrentValue}),
                    ElementsAre(190, 500, 100, 120));
        EXPECT_EQ(work().CurrentEnergy(), 105);
    }
}

TEST_F(BuyableLogicTest, ATrustPackGivesItsTokensAndTheRewardsThatFit) {
    TrustPackBuyable& pack = Offer<TrustPackBuyable>();
    pack.character = &AddDesign<TrustCharacterData>(1, "neighbour");
    pack.tokenAmount = 30;
    pack.rewards = {Amount(Iron, 5), Amount(Silver, 50)};
    // Fills the Iron store, so the pack's 5 Iron have no room. Unlike a resource pack, a trust
    // pack is still sold: the Silver is paid out and the mission counts just those 50.
    Give(Iron, 100);
    const Ref<ActiveMission> earn = Watch(MissionType::EarnResource);
    // The pack isn't offered while its character is missing from the unlocked ones.
    EXPECT_FALSE(TrustPackBuyableLogic::IsTrustPackAvailable(&pack, {}));

    const UnlockedTrustCharacters unlocked{MakeRef<UnlockedTrustCharacter>(pack.character)};
    EXPECT_TRUE(TrustPackBuyableLogic::Purchase(&pack, inventory(), unlocked, buyables(), missions(), claim()));
    EXPECT_EQ(unlocked[0]->trustProgress, 30);
    EXPECT_EQ(Held(Silver), 50);
    EXPECT_EQ(earn->CurrentValue, 50);
}

TEST_F(BuyableLogicTest, AnAvatarItemIsFoundByItsTargetAndUnlocked) {
    const Ptr<const AvatarHairStyle> braids = &AddDesign<AvatarHairStyle>(8, "braids");
    AddDesign<AvatarCustomizationBuyable>(1, "braids", [](AvatarCustomizationBuyable& buyable) {
        buyable.baseCost = Amount(Gem, 10);
        buyable.customizationType = CustomizationBuyableType::HairStyle;
        buyable.targetId = 8;
    });
    AvatarUnlockState unlocks;
    // The lookup goes by the target's id 8, not by the buyable's own id 1.
    EXPECT_TRUE(AvatarCustomizationBuyableLogic::Purchase(AvatarCustomizationBuyable::hairStyleBuyables.At(8), unlocks,
                                                          inventory(), buyables(), missions(), claim()));
    EXPECT_THAT(unlocks.UnlockedHairStyles, ElementsAre(braids));
}

TEST_F(BuyableLogicTest, ThePremiumSideOfAPassIsSoldOnce) {
    ChallengePassData& data = AddDesign<ChallengePassData>(1, "pass");
    data.premiumBuyable = &Offer<ChallengePassBuyable>();
    ChallengePassProgress progress;
    const auto buy = [&](Ptr<ChallengePassProgress> of) {
        return ChallengePassBuyableLogic::Purchase(of, inventory(), buyables(), missions(), claim());
    };
    // Without progress, or with progress that has no pass yet, there is nothing to sell and the
    // purchase is refused. After a sale the premium flag itself blocks the next one.
    EXPECT_FALSE(buy(nullptr));
    EXPECT_FALSE(buy(&progress));
    progress.challengePass =
        Keep(&AddDesign<ChallengePass>(1, "spring", [&](ChallengePass& pass) { pass.challengePassData = &data; }));
    EXPECT_TRUE(buy(&progress));
    EXPECT_TRUE(progress.canRedeemPremium);
    EXPECT_FALSE(buy(&progress));
}

TEST_F(BuyableLogicTest, UpgradesArePricedByLevelAndByTheGoodsValue) {
    const auto upgrade = Cast<ShopObjectUpgradeBuyable>(Buyable::GetInstance(TestShop::Upgrade));
    UpgradableShopObject rack;
    rack.upgradeLevel = 2;
    EXPECT_EQ(upgrade->GetLevelCost(rack, buyables()).value().amount, 300);
    EXPECT_EQ(upgrade->GetPlayerLevelRequirement(rack), 3);
    // At level 3 the rack is fully upgraded: there is no cost, and the required player level drops
    // from 3 to 0.
    rack.upgradeLevel = 3;
    EXPECT_FALSE(upgrade->GetLevelCost(rack, buyables()));
    EXPECT_EQ(upgrade->GetPlayerLevelRequirement(rack), 0);

    const auto quality = Cast<UpgradeCraftedItemQualityBuyable>(Buyable::GetInstance(TestShop::QualityUpgrade));
    EXPECT_EQ(quality->CalculateUpgradeCost(Amount(Elixir, 1, ItemQuality::Uncommon)), 13);
    EXPECT_THROW(quality->GetUpgradeCost(Amount(Elixir, 1, ItemQuality::Common)), NotImplementedException);
}

} // namespace
} // namespace Velmor
