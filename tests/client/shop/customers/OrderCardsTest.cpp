/*
 * Tests the order cards of the shop: what a single card writes and how it grows, which sub-orders
 * a chain card shows, when a trust order shows its time-out, and how far stacked cards are lifted
 * apart. The card tests build their objects from markup on a started game, change the shared
 * inventory or the order, and read labels and active flags back. The stacking tests need no game:
 * they give the stacker a function that measures a card at a given lift and compare the lifts it
 * returns.
 */
#include "client/designdata/ResourceScriptable.h"
#include "client/shop/customers/OrderCardStack.h"
#include "client/shop/customers/OrderDisplay.h"
#include "client/shop/customers/TrustOrderDisplay.h"
#include "engine/data/resources/Resource.h"
#include "engine/save/CustomerSaveData.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/state/customers/CustomerManager.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/trust/TrustOrders.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tests/support/client/GameTest.h"
#include "tests/support/engine/TestDesign.h"

namespace Velmor {
namespace {

// Values in this markup are repeated in the tests: the two text colours are compared with the
// amount label, and the widths 1 and 2 are why an expanded card is expected to be twice as wide.
constexpr const char* CardMarkup = R"(
<Group component="OrderDisplay" size="300,200" m_textColDefault="#5d3720" m_textColCanDeliver="#35832a"
       m_textMaterialDefault="#000000" m_textMaterialCanDeliver="#ffffff" m_width="1" m_expandedWidth="2"
       m_goldResource="silver">
  <Image name="Background" component="Button" bind="m_bgImage m_displayButton" size="1,1"/>
  <Group name="Expanded" bind="m_expandedElementsParent"/>
  <Image name="Outline" bind="m_outlineImage" active="false"/>
  <Image name="Check" bind="m_checkmark" active="false"/>
  <Image name="Find" bind="m_findIndicator" active="false"/>
  <Image name="Icon" bind="m_costResourceImg" size="100"/>
  <Label name="Amount" bind="m_costAmountText"/>
  <Label name="Held" bind="m_inventoryAmountText"/>
  <Label name="Silver" bind="m_goldAmountText"/>
</Group>)";

// Builds a canvas with three cards: the first is bound as the current sub-order, the other two
// share one binding and so form the list of inactive ones. Anything in extra is placed inside the
// canvas after the cards, which is how the trust test adds its time-out image.
std::string ChainMarkup(const char* component = "StoryChainDisplay", const char* extra = "") {
    std::string cards;
    for (const char* name : {"Current", "Other0", "Other1"}) {
        cards +=
            std::string("<Group name=\"") + name + "\" component=\"OrderDisplay\" bind=\"" +
            (name == std::string("Current") ? "m_currentSubOrderDisplay" : "m_inactiveSubOrderDisplays") + "\">" +
            R"(  <Image name="Background" component="Button" bind="m_bgImage m_displayButton" size="1,1"/>  <Group name="Expanded" bind="m_expandedElementsParent"/>  <Image name="Icon" bind="m_costResourceImg" size="100"/>  <Label name="Amount" bind="m_costAmountText"/>)" +
            "</Group>";
    }
    return std::string("<Canvas component=\"") + component + "\" bind=\"m_canvas\">" + cards + extra + "</Canvas>";
}

class OrderCardsTest : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        const auto good = std::ranges::find_if(Resource::instances.Values(), [](const Ptr<const Resource>& resource) {
            return resource->type == ResourceType::CraftedItem;
        });
        // The iterator is dereferenced next, so a design without a crafted item has to stop the
        // set-up here.
        ASSERT_NE(good, Resource::instances.Values().end());
        m_goodId = (*good)->Id;
    }

    // Puts a card under its own canvas and gives it callbacks that do nothing, as these tests call
    // the card directly and do not click it.
    Handle<OrderDisplay> MakeCard() {
        const Handle<OrderDisplay> card = Make(CardMarkup, Make("<Canvas/>")->GetTransform())->Require<OrderDisplay>();
        card->Setup([](int) {}, [](Handle<OrderDisplay>) {}, nullptr);
        return card;
    }

    // The reward of 40 silver is fixed, and the first amount test expects that number in the
    // Silver label.
    Ref<QuickOrder> OrderOf(int amount, ItemQuality quality) const {
        const Ref<QuickOrder> order = MakeRef<QuickOrder>();
        order->cost = CraftedItemAmount(Amount(m_goodId, amount, quality));
        order->rewards = {ResourceAmount(Resource::GetInstanceOrDefaultByString("silver"), 40)};
        return order;
    }

    static const Label& LabelOf(const Handle<OrderDisplay>& card, const char* name) {
        return *Child(card, name)->Require<Label>();
    }

    static Handle<SceneObject> Child(const Handle<OrderDisplay>& card, const char* name) {
        return card->GetTransform()->FindChild(name)->Owner();
    }

    // Adds to the shared inventory, so the amounts held pile up over the calls within a test.
    void Hold(int amount, ItemQuality quality) const {
        ResourceSaveData::Instance().inventory->AddResource(Amount(m_goodId, amount, quality));
    }

    int m_goodId = 0;
};

// SetOrder is called again after every change of the stock, so the test does not count on a card
// refreshing itself. The stock grows from nothing to 2 Common, then 2 Rare, then 2 and finally 3
// Epic.
TEST_F(OrderCardsTest, TheAmountCountsTheGoodsHeldAtTheAskedQualityOrBetter) {
    const Handle<OrderDisplay> card = MakeCard();
    card->SetOrder(OrderOf(1, ItemQuality::Common));
    EXPECT_EQ(LabelOf(card, "Held").Text(), "0 <sprite name=inventory> ");
    EXPECT_EQ(LabelOf(card, "Amount").Text(), "") << "A single good shows only the held count";
    EXPECT_EQ(LabelOf(card, "Silver").Text(), "<sprite name=silverbig> 40");

    Hold(2, ItemQuality::Common);
    card->SetOrder(OrderOf(3, ItemQuality::Uncommon));
    EXPECT_EQ(LabelOf(card, "Amount").Text(), "0/3") << "Goods of a lower quality are not counted";
    Hold(2, ItemQuality::Rare);
    card->SetOrder(OrderOf(3, ItemQuality::Uncommon));
    EXPECT_EQ(LabelOf(card, "Amount").Text(), "2/3") << "Goods of a higher quality are counted";

    Hold(2, ItemQuality::Epic);
    // The 2 Rare goods from above fall below Epic, so the count is 2 and not 4.
    card->SetOrder(OrderOf(3, ItemQuality::Epic));
    EXPECT_EQ(LabelOf(card, "Amount").Text(), "2/3");
    EXPECT_EQ(LabelOf(card, "Amount").GetColor(), *Color::Parse("#5d3720"));
    Hold(1, ItemQuality::Epic);
    card->SetOrder(OrderOf(3, ItemQuality::Epic));
    EXPECT_EQ(LabelOf(card, "Amount").Text(), "3/3");
    EXPECT_EQ(LabelOf(card, "Amount").GetColor(), *Color::Parse("#35832a")) << "Payable";
}

TEST_F(OrderCardsTest, TheCardGrowsWhenExpandedAndOutlinesOnlyThen) {
    const Handle<OrderDisplay> card = MakeCard();
    const Handle<SceneObject> background = Child(card, "Background");
    EXPECT_FALSE(card->IsExpanded());
    EXPECT_FALSE(Child(card, "Expanded")->IsActiveSelf());
    card->SetOutline(true);
    EXPECT_FALSE(Child(card, "Outline")->IsActiveSelf()) << "A collapsed card has no outline";
    // Must be read before SetSize, as it is the base for the doubled width expected at the end.
    const float collapsed = background->Require<Image>()->GetRect()->SizeDelta().x;
    card->SetSize(true);
    card->SetOutline(true);
    EXPECT_TRUE(Child(card, "Outline")->IsActiveSelf());
    EXPECT_TRUE(Child(card, "Expanded")->IsActiveSelf());
    EXPECT_FLOAT_EQ(background->Require<Image>()->GetRect()->SizeDelta().x, 2 * collapsed);
}

// The amounts 1 to 4 serve as names for the sub-orders, so a card's amount tells which one it
// shows. Four sub-orders meet three cards, which leaves one without a card.
TEST_F(OrderCardsTest, AChainCardShowsItsFirstOpenSubOrderAndTheOthersWhenSelected) {
    const Handle<StoryChainDisplay> chain = Make(ChainMarkup())->Require<StoryChainDisplay>();
    chain->Setup([](int) {}, [](Handle<OrderDisplay>) {}, nullptr);
    const Ref<ActiveStoryChain> story = MakeRef<ActiveStoryChain>();
    for (int amount : {1, 2, 3, 4}) {
        const Ref<ActiveSubStoryOrder> sub = MakeRef<ActiveSubStoryOrder>();
        sub->cost = CraftedItemAmount(Amount(m_goodId, amount, ItemQuality::Common));
        story->subOrders.push_back(sub);
    }
    story->subOrders[0]->orderComplete = true;
    chain->SetStoryChain(story);
    EXPECT_EQ(chain->SubOrderIndex(), 1) << "A served sub-order is passed over";
    EXPECT_EQ(chain->CurrentSubOrder(), Ref<BaseOrder>(story->subOrders[1]));
    // Gives 0 for a hidden card, which cannot be mistaken for a sub-order because their amounts
    // start at 1. The active flag is tested first, so the order of a hidden card is not read.
    const auto shownAmount = [&](const char* name) {
        const Handle<OrderDisplay> card = chain->GetTransform()->FindChild(name)->Owner()->Require<OrderDisplay>();
        return card->Owner()->IsActiveSelf() ? card->Order()->cost.amount : 0;
    };
    EXPECT_EQ(shownAmount("Other0"), 0) << "Not selected: only the current card";

    chain->MarkSelected(true);
    EXPECT_EQ(shownAmount("Current"), 2);
    EXPECT_EQ(shownAmount("Other0"), 1) << "The others in list order";
    EXPECT_EQ(shownAmount("Other1"), 3) << "Cards run out before the sub-orders";
    // With the fourth sub-order current, the others are 1, 2 and 3 in list order, and the two
    // spare cards take 1 and 2.
    chain->SetSubOrder(story->subOrders[3]);
    EXPECT_EQ(shownAmount("Current"), 4);
    EXPECT_EQ(shownAmount("Other1"), 2);

    story->subOrders.resize(2);
    // A sub-order can be chosen by hand although it is complete; the first one was marked so
    // above.
    chain->SetSubOrder(story->subOrders[0]);
    EXPECT_EQ(shownAmount("Other0"), 2);
    EXPECT_EQ(shownAmount("Other1"), 0) << "A card with no sub-order left is hidden";

    story->subOrders[1]->orderComplete = true;
    chain->SetSubOrder(story->subOrders[1]);
    // Setting the chain again makes the card search for an open sub-order. Both are complete by
    // now, so the choice made by hand on the line before is dropped and the index becomes -1.
    chain->SetStoryChain(story);
    EXPECT_EQ(chain->SubOrderIndex(), -1);
    EXPECT_FALSE(chain->CurrentSubOrder());
    EXPECT_EQ(shownAmount("Current"), 0) << "All served: the current card is hidden";
}

TEST_F(OrderCardsTest, ATimedOutTrustOrderShowsItsTimeOutInPlaceOfTheGood) {
    const Handle<TrustOrderDisplay> card =
        Make(ChainMarkup("TrustOrderDisplay", R"(<Image name="TimedOut" bind="m_timeOutImage" active="false"/>)"))
            ->Require<TrustOrderDisplay>();
    card->Setup([](int) {}, [](Handle<OrderDisplay>) {}, nullptr);
    const Ref<ActiveTrustOrder> order = MakeRef<ActiveTrustOrder>();
    const Ref<ActiveSubTrustOrder> sub = MakeRef<ActiveSubTrustOrder>();
    sub->cost = CraftedItemAmount(Amount(m_goodId, 2, ItemQuality::Common));
    order->subOrders.push_back(sub);
    order->orderFinish = TimeWrapper::UtcNow() + TimeSpan::FromMinutes(5);
    // The same order object is given to the manager and to the card, so the later change of its
    // finish time reaches both.
    CustomerSaveData::Instance().customerManager->currentTrustOrder = order;
    card->SetTrustOrder(order);
    RunSeconds(0.2f);
    const Handle<Transform> current = card->GetTransform()->FindChild("Current");
    EXPECT_FALSE(card->GetTransform()->FindChild("TimedOut")->Owner()->IsActiveSelf()) << "Time is left";
    EXPECT_TRUE(current->FindChild("Icon")->Owner()->IsActiveSelf());

    // Just the finish time moves, and SetTrustOrder is not called again: the card has to notice
    // the time-out by itself while the frames run.
    order->orderFinish = TimeWrapper::UtcNow() - TimeSpan::FromMinutes(1);
    RunSeconds(0.2f);
    EXPECT_TRUE(card->GetTransform()->FindChild("TimedOut")->Owner()->IsActiveSelf());
    EXPECT_FALSE(current->FindChild("Icon")->Owner()->IsActiveSelf());
    EXPECT_FALSE(current->FindChild("Amount")->Owner()->IsActiveSelf());
}

/// A card where it rests on the screen, and how far it moves there when it rises by one unit of the world.
struct CardOnScreen {
    // The rectangle's y grows up the screen in the first cases, where a rise adds 100 to it.
    Rect rest;
    Vector2 risePerUnit;
};

struct StackCase {
    const char* name;
    std::vector<CardOnScreen> cards;
    // The expected lift of each card in world units, in the order of the cards.
    std::vector<float> lifts;
};

TEST(OrderCardStackTest, AFartherCardRisesJustClearOfTheNearerOnesItWouldCover) {
    // Cards of 100 by 80 pixels that rise 100 pixels a unit, 6 pixels apart once they are stacked.
    const Vector2 up{0, 100};
    const Vector2 slantedUp{10, 100};
    // In the overlapping case the first card ends at 80, so the second must start at 86; it rests
    // at 40 and needs 46 pixels, or 0.46 units. It then ends at 166, so a third one resting at 20
    // must reach 172, which takes 1.52. The tall card would ask for 8.06 units, and the limit of 3
    // cuts that down. A card whose rise is zero gains nothing from a lift and stays at 0.
    const std::vector<StackCase> cases{
        {"apart", {{{0, 0, 100, 80}, up}, {{150, 0, 100, 80}, up}}, {0, 0}},
        {"one above the other already", {{{0, 0, 100, 80}, up}, {{50, 90, 100, 80}, up}}, {0, 0}},
        {"overlapping", {{{0, 0, 100, 80}, up}, {{50, 40, 100, 80}, up}}, {0, 0.46f}},
        {"a third clears both",
         {{{0, 0, 100, 80}, up}, {{50, 40, 100, 80}, up}, {{20, 20, 100, 80}, up}},
         {0, 0.46f, 1.52f}},
        {"down the screen", {{{0, 0, 100, 80}, {0, -100}}, {{50, -40, 100, 80}, {0, -100}}}, {0, 0.46f}},
        {"slanting", {{{0, 0, 100, 80}, slantedUp}, {{50, 40, 100, 80}, slantedUp}}, {0, 0.46f}},
        {"no further than the most", {{{0, 0, 100, 800}, up}, {{0, 0, 100, 80}, up}}, {0, 3}},
        {"a card that cannot rise", {{{0, 0, 100, 80}, up}, {{0, 0, 100, 80}, {0, 0}}}, {0, 0}},
    };
    for (const StackCase& stack : cases) {
        // Moves the resting rectangle along the card's own direction and leaves its size alone, so
        // the lift needed is a plain division; the growing card has a test of its own.
        const auto measure = [&](size_t card, float lift) {
            const CardOnScreen& at = stack.cards[card];
            const Vector2 by = at.risePerUnit * lift;
            return Rect{at.rest.x + by.x, at.rest.y + by.y, at.rest.width, at.rest.height};
        };
        // The result is a span, which owns no floats, so the stacker is kept in a variable while
        // the lifts are read.
        OrderCardStack stacker;
        const std::span<const float> lifts = stacker.Lifts(stack.cards.size(), measure, 6, 3);
        ASSERT_EQ(lifts.size(), stack.lifts.size()) << stack.name;
        for (size_t i = 0; i < lifts.size(); ++i) {
            // At 100 pixels a unit this tolerance is half a pixel.
            EXPECT_NEAR(lifts[i], stack.lifts[i], 5e-3) << stack.name << ", card " << i;
        }
    }
}

TEST(OrderCardStackTest, ACardThatGrowsAsItRisesStillClearsTheOneBelow) {
    // Nearer the camera as it rises, the card grows by a fifth of its height for each unit.
    const auto measure = [](size_t card, float lift) {
        // The first card ignores the lift. The second rests at 40, and its height grows from 80 to
        // about 87 at a lift of 0.46.
        return card == 0 ? Rect{0, 0, 100, 80} : Rect{0, 40 + 100 * lift, 100, 80 * (1 + lift / 5)};
    };
    OrderCardStack stacker;
    const std::span<const float> lifts = stacker.Lifts(2, measure, 6, 3);
    const Rect risen = measure(1, lifts[1]);
    // The lower card ends at 80 and the gap is 6, so 86 is the goal. The upper bound of 87 catches
    // a card that is lifted much too far.
    EXPECT_GE(risen.y, 86 - 0.01f);
    EXPECT_LT(risen.y, 87);
}

} // namespace
} // namespace Velmor
