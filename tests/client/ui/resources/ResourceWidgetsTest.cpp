/*
 * These tests show a resource widget from one line of markup, change the inventory or the widget
 * itself, let time pass where the widget needs it, and read back labels, colours, tooltips and
 * callbacks. The amounts come from the player's inventory in the fixture, so a test either gives
 * what it needs or measures relative to what is already there. Tests that read a tooltip load
 * StateManager and TooltipManager first, since they reach the tooltips through
 * TooltipManager::Instance().
 */
#include "client/designdata/shop/CraftDataScriptables.h"
#include "client/ui/locks/GuideHelper.h"
#include "client/ui/resources/ItemQualityVisuals.h"
#include "client/ui/resources/ResourceBuyButton.h"
#include "client/ui/resources/ResourceCostDisplay.h"
#include "client/ui/resources/ResourceRecordDisplay.h"
#include "client/ui/resources/ResourceTexts.h"
#include "client/ui/text/TooltipLocalizations.h"
#include "client/ui/tooltips/Tooltip.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "tests/support/client/PlayerTest.h"

namespace Velmor {
namespace {

using ResourceWidgetsTest = PlayerTest;

// Takes any handle with FindInChildren, so it serves both the object that Show returns and a
// component got with Require. The word template is needed because the type of widget depends on
// the parameter.
Handle<Label> LabelOf(const auto& widget) {
    return widget->template FindInChildren<Label>();
}

// Negative amounts show as 0. Up to 999 999 the number is written in full, from 1 000 000 it is
// divided by a thousand and gets a K, and 2 000 000 000 already appears in millions with an M. The
// division cuts instead of rounding: 999 999 999 gives 999 999K, not 1 000 000K.
TEST(ResourceTexts, LargeAmountsAreGroupedAndShortened) {
    for (const auto [amount, text] : {std::pair{-5, "0"},
                                      {999, "999"},
                                      {999'999, "999 999"},
                                      {1'000'000, "1 000K"},
                                      {999'999'999, "999 999K"},
                                      {2'000'000'000, "2 000M"}}) {
        EXPECT_EQ(AbbreviateAmount(amount), text);
    }
    // Grouping alone keeps the sign, unlike AbbreviateAmount, which turned -5 into 0.
    EXPECT_EQ(GroupThousands(-123'456), "-123 456");
}

TEST_F(ResourceWidgetsTest, ACounterWaitsForItsRecordAndThenCounts) {
    // The test only means something while the inventory has no record at all for this resource,
    // which is different from a record with the amount 0.
    ASSERT_FALSE(inventory().GetRecord(Amount("mint_tonic", 0)));
    const auto counter = Show(R"(<ResourceCounter m_resourceScriptable="mint_tonic"/>)");
    EXPECT_EQ(LabelOf(counter)->Text(), "0");
    // The gain is counted up over time: of the 4 added, 2 are shown after 0.6 seconds and all 4
    // after 1.2.
    inventory().AddResource(Amount("mint_tonic", 4));
    RunSeconds(0.6);
    EXPECT_EQ(LabelOf(counter)->Text(), "2");
    RunSeconds(0.6);
    EXPECT_EQ(LabelOf(counter)->Text(), "4");
}

// With m_manualAddUpdate a gain stays hidden until UpdateUIManually is called, however long one
// waits, while a loss shows at once. With 50 gained and 1 lost, the counter goes from held to held
// + 50 and then to held + 49.
TEST_F(ResourceWidgetsTest, AManualCounterHoldsBackGainsButNotLosses) {
    const auto counter = Show(R"(<ResourceCounter m_resourceScriptable="gem" m_manualAddUpdate="true"/>)")
                             ->Require<ResourceRecordDisplay>();
    const int held = counter->CurrentAmount();
    inventory().AddResource(Amount("gem", 50));
    RunSeconds(2);
    EXPECT_EQ(counter->CurrentAmount(), held);
    counter->UpdateUIManually();
    RunSeconds(2);
    EXPECT_EQ(counter->CurrentAmount(), held + 50);
    // No time is run after this, so the loss has to be visible immediately and not after a count.
    inventory().RemoveResource(Amount("gem", 1));
    EXPECT_EQ(counter->CurrentAmount(), held + 49);
}

TEST_F(ResourceWidgetsTest, AMaterialIsGreenOnlyAboveItsCap) {
    Load({"StateManager", "TooltipManager"});
    // AddResource stops at the cap, so this large amount fills iron exactly to its limit, where
    // the label is still white. DebugAddResource goes past the limit, which is how the next step
    // reaches cap + 1.
    inventory().AddResource(Amount("iron", 1'000'000));
    const auto counter = Show(R"(<ResourceCounter m_resourceScriptable="iron"/>)")->Require<ResourceRecordDisplay>();
    EXPECT_EQ(LabelOf(counter)->GetColor(), Color::White);
    inventory().DebugAddResource(Amount("iron", 1));
    // White has equal red and green parts, so less red than green is enough to tell the colour has
    // changed towards green.
    EXPECT_LT(LabelOf(counter)->GetColor().r, LabelOf(counter)->GetColor().g);

    const int cap = inventory().resourceLimitContainer->MaterialMaxAmount();
    counter->PrintCurrentAmountAndMaxAmount();
    EXPECT_EQ(TooltipManager::Instance()->m_positionTooltip->Message(),
              Format("<sprite name=iron>  {0} / {1}", cap + 1, cap));
}

TEST_F(ResourceWidgetsTest, APriceShowsAndFollowsOnlyItsPresentResource) {
    inventory().AddResource(Amount("silver", 1));
    const auto price = Show("<ResourceCostText/>")->Require<ResourceCostTextDisplay>();
    const Color usual = LabelOf(price)->GetColor();
    std::vector<bool> answers;
    // The first cost is replaced at once, so that mint_tonic becomes a resource the price no
    // longer follows.
    price->SetCost(Amount("mint_tonic", 1));
    price->SetCost(Amount("silver", 1));
    EXPECT_EQ(LabelOf(price)->Text(), "<sprite name=silver> 1");

    price->m_changeAction = [&](bool canAfford) { answers.push_back(canAfford); };
    // With g gems held the price is g + 10. One gem is added before the price is set, which leaves
    // 9 lacking and makes the first answer false. The 9 added later reach the price exactly, and
    // an equal amount counts as affordable, so the second answer is true.
    const int gems = inventory().GetAmount(Resource::instances["gem"]) + 10;
    inventory().AddResource(Amount("gem", 1));
    price->SetCost(Amount("gem", gems));
    EXPECT_NE(LabelOf(price)->GetColor(), usual);
    // Silver and mint_tonic were earlier costs of this same widget. If it still listened to them,
    // answers would hold more than two entries.
    inventory().AddResource(Amount("silver", 1));
    inventory().AddResource(Amount("mint_tonic", 1));
    inventory().AddResource(Amount("gem", 9));
    EXPECT_THAT(answers, testing::ElementsAre(false, true));
    EXPECT_EQ(LabelOf(price)->GetColor(), usual);
    price->SetCost(Amount("gem", 0));
    EXPECT_EQ(LabelOf(price)->Text(), "FREE");
}

TEST_F(ResourceWidgetsTest, ABuyButtonAsksTwiceAndTellsWhatIsLacking) {
    Load({"StateManager", "TooltipManager"});
    inventory().AddResource(Amount("gem", 5));
    const auto button = Show(R"(<PriceButton name="Buy" m_confirmToBuy="true"/>)")->Require<ResourceBuyButton>();
    int purchases = 0;
    button->Setup(Amount("gem", 5), [&] { ++purchases; });
    Tap(MiddleOf("Buy"));
    // The first tap only asks for confirmation, and that request lapses within 2.1 seconds. The
    // second tap therefore asks again, and only the third, which follows it directly, buys.
    RunSeconds(2.1);
    Tap(MiddleOf("Buy"));
    EXPECT_EQ(purchases, 0);
    Tap(MiddleOf("Buy"));
    EXPECT_EQ(purchases, 1);
    EXPECT_FALSE(TooltipManager::Instance()->m_positionTooltip->IsShowing());

    const Tooltip& message = *TooltipManager::Instance()->m_globalTooltip;
    // A price out of reach needs no confirmation: a single tap brings the message about lacking
    // gems, and in the global tooltip instead of the position tooltip.
    button->Setup(Amount("gem", 99'999), [&] { ++purchases; });
    Tap(MiddleOf("Buy"));
    EXPECT_EQ(message.Message(), TooltipLocalizations::NotEnoughGem());
    // The message has to be gone before the next step, or the last check could not tell an old
    // message from a new one.
    RunSeconds(3);
    ASSERT_FALSE(message.IsShowing());
    button->SetExtraInteractable(false);
    // A change in the gems that the price depends on must not make the switched off button respond
    // again.
    inventory().AddResource(Amount("gem", 1));
    Tap(MiddleOf("Buy"));
    EXPECT_EQ(purchases, 1);
    EXPECT_FALSE(message.IsShowing()) << "a button that is switched off says nothing";
}

TEST_F(ResourceWidgetsTest, OnlyAFineGoodHasAnOutlineBehindItsIcon) {
    const auto slot = Show("<ResourceAmountSlot/>")->Require<ResourceAmountDisplay>();
    // For this resource the second argument is the amount owned and is written before the amount
    // needed, as 3/10. Silver below gets the same argument, but shows only its own amount, as x1
    // 500.
    slot->SetAmount(Amount("mint_tonic", 10, ItemQuality::Rare), 3);
    EXPECT_EQ(LabelOf(slot)->Text(), "3/10");
    const Handle<ItemQualityVisuals> outline = slot->ItemQualityVisual();
    const Rect icon = slot->Icon()->ScreenRect();
    EXPECT_THAT(UiRect::Of(outline->GetTransform())->ScreenRect(), IsRect(icon.x, icon.y, icon.width, icon.height));
    // The outline must be the sibling directly before the icon, as that order is what puts it
    // behind.
    EXPECT_EQ(outline->GetTransform()->SiblingIndex() + 1, slot->Icon()->GetTransform()->SiblingIndex());
    EXPECT_EQ(outline->CurrentColor(), CraftDataScriptable::First()->m_rareColor);

    slot->SetAmount(Amount("silver", 1500), 3);
    EXPECT_EQ(LabelOf(slot)->Text(), "x1 500");
    EXPECT_FALSE(outline->Owner()->IsActiveSelf());
    // The handle taken at the start is still the one checked here: the outline is switched off and
    // on again, not made anew for each amount.
    slot->SetAmount(Amount("mint_tonic", 1, ItemQuality::Epic));
    EXPECT_TRUE(outline->Owner()->IsActiveSelf());
}

} // namespace
} // namespace Velmor
