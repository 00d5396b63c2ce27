/*
 * Checks what the inventory accepts, pays out and announces, and how it keeps the limits of its
 * stores. Goods arrive through Give or AddResource, which cut an amount down to the room left;
 * removal instead throws when too little is held. Crafted goods are counted per quality in their
 * record and per category in the limit container, so the tests read both after a change.
 */
#include "engine/state/city/Alliance.h"
#include "tests/support/engine/SaveTest.h"

namespace Velmor {
namespace {

using namespace TestResource;
using enum Resource::ItemQuality;
using testing::ElementsAre;
using testing::Pair;

/// A new shop stores 15 alchemy goods, 10 of each other category and 100 of each material.
class InventoryTest : public SaveTest {
protected:
    ResourceLimitContainer& limits() const { return *inventory().resourceLimitContainer; }

    // Gives six potions in three qualities, with no Rare ones, so tests can see a gap being
    // skipped. The reference is to the inventory's own record and shows later removals.
    CraftedItemRecord& MixedPotions() const {
        Give(Potion, 2, Common);
        Give(Potion, 1, Uncommon);
        Give(Potion, 3, Epic);
        return *inventory().GetRecord<CraftedItemRecord>(Resource::GetInstance(Potion));
    }

    // Notes each event as its label and the change, in the order of arrival. The label is captured
    // by value because the handler outlives this call.
    void Hear(ResourceRecord::RecordHandler& event, std::string what) {
        event.Add(&listener,
                  [this, what](ResourceRecord&, int change) { heard.push_back(Format("{0} {1}", what, change)); });
    }

    std::vector<std::string> heard;
};

TEST_F(InventoryTest, WhatDoesNotFitIsLost) {
    Give(Iron, 95);
    // Room for a part is enough: of 10 iron, 5 fit under the cap of 100. AddResource returns the
    // amount stored, not the amount lost.
    EXPECT_TRUE(inventory().CanAddResource(Amount(Iron, 10)));
    EXPECT_EQ(inventory().GetUnusedResourcesIfAdded(Amount(Iron, 10)).overflow, 5);
    EXPECT_EQ(inventory().AddResource(Amount(Iron, 10)), Amount(Iron, 5));
    // In a list, every amount needs room. The gem would fit, but the iron store is full.
    EXPECT_FALSE(inventory().CanAddResource({Amount(Gem, 1), Amount(Iron, 1)}));

    Give(Silver, INT_MAX);
    Give(Gem, INT_MAX);
    Give(Gem, INT_MAX);
    EXPECT_EQ(Held(Silver), 100'000);
    EXPECT_EQ(Held(Gem), INT_MAX);

    // The bank's tokens raise the silver cap from 100,000 to 200,000, so the same gift now fills
    // the larger store.
    alliance().GetInvestmentState(InvestmentBuildingType::Bank)->AddBuildingTokens(100);
    Give(Silver, INT_MAX);
    EXPECT_EQ(Held(Silver), 200'000);
}

TEST_F(InventoryTest, GoodsOfOneCategoryShareTheirCap) {
    Give(Potion, 12, Rare);
    // 12 potions leave room for 3 of the 9 elixirs in the shared store of 15.
    EXPECT_EQ(inventory().AddResource(Amount(Elixir, 9, Epic)), Amount(Elixir, 3, Epic));
    EXPECT_FALSE(inventory().CanAddResource(Amount(Potion, 1)));
    EXPECT_TRUE(inventory().CanAddResource(Amount(Tome, 1)));

    inventory().RemoveResource(Amount(Potion, 2));
    EXPECT_EQ(limits().GetCurrentAmountCrafted(FurnitureType::ContainerAlchemy), 13);
    // With 13 stored, a change is allowed if the total stays within 0 to 15: -14 would give -1 and
    // 3 would give 16.
    EXPECT_THAT(Select(std::array{-14, -13, 2, 3},
                       [&](int amount) { return int{limits().CanAddAmountCrafted(Amount(Potion, amount))}; }),
                ElementsAre(0, 1, 1, 0));

    // A plain amount is held to the good's own count.
    EXPECT_EQ(inventory().AddResource(ResourceAmount(Resource::GetInstance(Elixir), 20)).amount, 12);
}

TEST_F(InventoryTest, AStoreAboveItsCapTakesNothingAndLosesNothing) {
    // The amount set here is added to the basic 100, which is why 175 of the 500 iron are kept.
    limits().SetMaxAmount(FurnitureType::ContainerMaterial, 75);
    Give(Iron, 500);
    Give(Potion, 15, Common);
    limits().SetMaxAmount(FurnitureType::ContainerMaterial, 0);
    limits().SetMaxAmount(FurnitureType::ContainerAlchemy, 0);

    // The store now holds more than its cap. The result has to be 0, not the negative difference,
    // or stock would be lost.
    EXPECT_EQ(inventory().AddResource(Amount(Iron, 10)).amount, 0);
    EXPECT_EQ(inventory().AddResource(Amount(Potion, 1, Epic)).amount, 0);
    EXPECT_EQ(Held(Iron), 175);
    EXPECT_EQ(Held(Potion), 15);
    EXPECT_EQ(limits().alchemyCurrentAmount, 15);
}

TEST_F(InventoryTest, ChangesAreAnnouncedToAllAndThenByTheRecord) {
    Hear(Inventory::OnRecordCreated, "created");
    Hear(ResourceRecord::OnAnyResourceAdded, "any added");
    Hear(ResourceRecord::OnAnyResourceRemoved, "any removed");
    Give(Tome, 12);
    // The record exists only once the first tome has been given, so its own events can be joined
    // no earlier.
    ResourceRecord& tomes = *inventory().GetRecord(Amount(Tome, 0));
    Hear(tomes.OnResourceRemoved, "removed");
    Hear(tomes.OnResourceRefunded, "refunded");
    inventory().RemoveResource(Amount(Tome, 3));
    // A refund is announced but adds nothing to the stock, which stays at 10 - 3 = 7.
    inventory().InvokeRefundResource(Amount(Tome, 2));

    EXPECT_THAT(heard, ElementsAre("created 0", "any added 10", "any removed 3", "removed 3", "refunded 2"));
    EXPECT_EQ(Held(Tome), 7);
}

TEST_F(InventoryTest, ACostIsPaidWithItsQualityOrBetterLowestFirst) {
    const CraftedItemRecord& potions = MixedPotions();
    EXPECT_THAT(potions.GetQualitiesThatWillBeUsedToPayForCost(Amount(Potion, 3, Uncommon)),
                ElementsAre(Pair(Uncommon, 1), Pair(Epic, 2)));
    // Only 4 potions are Uncommon or better, so a cost of 5 cannot be met. The extra pair of None
    // and 0 marks that.
    EXPECT_THAT(potions.GetQualitiesThatWillBeUsedToPayForCost(Amount(Potion, 5, Uncommon)),
                ElementsAre(Pair(Uncommon, 1), Pair(Epic, 3), Pair(None, 0)));
    // Without the flag, only the exact quality counts, and there is one Uncommon potion. With it,
    // better ones count too: 1 + 3 = 4.
    EXPECT_FALSE(inventory().CanRemoveResource(Amount(Potion, 2, Uncommon)));
    EXPECT_TRUE(inventory().CanRemoveCraftedItem(Amount(Potion, 4, Uncommon), true));
    EXPECT_FALSE(inventory().CanRemoveCraftedItem(Amount(Potion, 5, Uncommon), true));
    EXPECT_TRUE(inventory().CanRemoveResource(Amount(Potion, 6)));

    EXPECT_THROW_WITH(inventory().RemoveResource(Amount(Potion, 4, Epic)), ArgumentOutOfRangeException,
                      "RemoveResource - not enough amount for potion [6] to remove [4] - Did you forgot to check "
                      "CanRemoveResource?");
    // Takes 2 Common, 1 Uncommon and 1 Epic, leaving 2 Epic. The refused removal above has changed
    // nothing.
    inventory().RemoveResource(Amount(Potion, 4, Common));
    EXPECT_THAT((std::array{potions.Common, potions.Uncommon, potions.Rare, potions.Epic}), ElementsAre(0, 0, 0, 2));
    EXPECT_EQ(limits().alchemyCurrentAmount, 2);
}

TEST_F(InventoryTest, TheHighestFreeQualityPassesOverReservedPieces) {
    const CraftedItemRecord& potions = MixedPotions();
    // A reservation for another good has no effect on the potions.
    std::vector<CraftedItemAmount> reserved{CraftedItemAmount(Amount(Tome, 3, Epic))};
    EXPECT_EQ(CraftedItemRecord::GetHighestUnreservedQuality(potions, reserved), Amount(Potion, 3, Epic));
    reserved.emplace_back(Amount(Potion, 3, Epic));
    EXPECT_EQ(CraftedItemRecord::GetHighestUnreservedQuality(potions, reserved), Amount(Potion, 1, Uncommon));
    reserved.emplace_back(Amount(Potion, 1, Uncommon));
    // Now every potion is reserved, yet the answer is Common with its full count: the lowest
    // quality is the fallback.
    reserved.emplace_back(Amount(Potion, 2, Common));
    EXPECT_EQ(CraftedItemRecord::GetHighestUnreservedQuality(potions, reserved), Amount(Potion, 2, Common));
}

TEST_F(InventoryTest, WhatCannotBeStoredOrIsNotHeldIsRefused) {
    // Without a record for the good, even an amount of 0 is refused.
    EXPECT_FALSE(inventory().CanRemoveResource(Amount(Ring, 0)));
    EXPECT_THROW(inventory().RemoveResource(Amount(Ring, 0)), KeyNotFoundException);
    EXPECT_THROW_WITH(Give(Ring, 1, static_cast<ItemQuality>(9)), ArgumentException,
                      "unknown quality added Velmor.KettlewickEngine.State.Resources.CraftedItemRecord");
    // The unknown quality was rejected before the category's count could change.
    EXPECT_EQ(limits().trinketCurrentAmount, 0);

    EXPECT_THROW_WITH(limits().AddAmountCrafted(Amount(Iron, 1)), ArgumentException,
                      "Material can not be added to item container Resource[12] - iron");
    EXPECT_THROW_WITH(limits().GetCurrentAmountCrafted(FurnitureType::ContainerMaterial), ArgumentException,
                      "Unsupported Container Type ContainerMaterial!");
    // With Drink added to its flags, the potion no longer matches a single category, and the
    // container throws instead of choosing one.
    Edit(Resource::GetInstance(Potion)).subType |= ResourceSubType::Drink;
    EXPECT_THROW_WITH(limits().CanAddAmountCrafted(Amount(Potion, 1)), ArgumentException,
                      "Unexpected Resource Type was added to crafted item container ");
}

} // namespace
} // namespace Velmor
