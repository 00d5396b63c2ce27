/*
 * Drives crafting in the running game: starting, paying, finishing, collecting, buying slots and
 * reloading the save. A start fills a slot at once with an endless completion time and only
 * promises the materials; the answer to the request then sets the real time and takes the payment,
 * so tests call AwaitAnswers between the two states. Other tests write a slot or a count straight
 * into the save and restart the game, which makes the game read it back. After a restart the save,
 * the button and the design are asked for again instead of being kept from before.
 */
#include "client/frame/save/ClientGuideSaveData.h"
#include "client/missions/guide/GeneralGuideSettings.h"
#include "client/server/ValidationRequestCallbackHandler.h"
#include "client/shop/crafting/CraftButton.h"
#include "client/shop/crafting/CraftButtonSearchFilter.h"
#include "client/shop/crafting/CraftSlotDisplay.h"
#include "client/shop/crafting/QualityItemCraftedWindow.h"
#include "client/shop/crafting/UnlockCraftSlotWindow.h"
#include "client/shop/menus/ShopSave.h"
#include "client/ui/tooltips/Tooltip.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Numbers.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/resources/CraftRecipe.h"
#include "engine/logic/craft/CraftLogic.h"
#include "engine/save/CraftSaveData.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/state/craft/CraftRecipeRecord.h"
#include "engine/state/craft/CraftSlot.h"
#include "engine/state/craft/RecipeInventory.h"
#include "engine/state/player/PlayerData.h"
#include "engine/state/resources/CraftedItemRecord.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/resources/ResourceLimitContainer.h"
#include "engine/state/resources/ResourceRecord.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tests/support/client/GameTest.h"
#include "tools/drive/Sight.h"

namespace Velmor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// The real game on its board, with a player who knows the mint tonic and holds herbs for it.
class CraftButtonTest : public GameTest {
protected:
    // Learning comes after the start because it writes into the running game's save. The pauses
    // give the announcement time to open and then to close, so that a window found later belongs
    // to the test itself.
    void SetUp() override {
        StartGame();
        record = Learn("mint_tonic");
        // The new recipe is announced; that window is not what these tests look at.
        RunSeconds(1.5);
        WindowManager::HideCurrent();
        RunSeconds(1);
    }

    // Goes through the game's own unlock logic, so the returned record is the one that crafting
    // later counts up, and the unlock is reported to the missions as in play.
    static Ref<CraftRecipeRecord> Learn(std::string_view recipe) {
        return CraftLogic::UnlockRecipe(CraftRecipe::instances[recipe], *CraftSaveData::Instance().recipeInventory,
                                        ShopSave::Missions())
            .record;
    }

    static Inventory& Purse() { return *ResourceSaveData::Instance().inventory; }
    static int Held(std::string_view resource) { return Purse().GetAmount(Resource::instances[resource]); }
    static void Give(std::string_view resource, int amount) {
        Purse().AddResource(ResourceAmount(Resource::instances[resource], amount));
    }
    // The live list of the save, not a copy: a slot pushed here is one that the game can use. Hold
    // a Ref to a slot rather than a reference into the list, which may move when it grows.
    static std::vector<Ref<CraftSlot>>& Slots() { return CraftSaveData::Instance().craftSlots; }
    // Dereferences the current button, so it must not be called once a test has destroyed it.
    static CraftButton& Button() { return *CraftButton::Current(); }

    // Runs until no request is under way, then two frames more so that displays can follow the
    // answer. If nothing was sent it ends almost at once, which lets tests also use it to show
    // that an action had no late effect.
    void AwaitAnswers() {
        RunUntil([] { return !ValidationRequestCallbackHandler::Instance()->OnGoingRequests(); });
        RunFrames(2);
    }

    // Read from the design so that the tests hold no fixed price. It takes the first cost entry,
    // which has to be the herbs.
    static int HerbsPerTonic() { return CraftRecipe::instances["mint_tonic"]->craftRecipeCosts.at(0).amount; }

    Ref<CraftRecipeRecord> record;
};

TEST_F(CraftButtonTest, AStartIsPredictedAtOnceAndPaidWhenTheAnswerComes) {
    Give("alchemyherbs", HerbsPerTonic());
    Button().CraftCallback(record);
    const Ref<CraftSlot> slot = Slots().at(0);
    // The greatest time marks a slot whose start is not answered yet. It is occupied, but has no
    // finish to count down to, which is why the timer text and the fill are empty below.
    EXPECT_EQ(slot->completionTime, TimeWrapper::MaxValue);
    EXPECT_EQ(Held("alchemyherbs"), HerbsPerTonic()) << "Nothing is paid before the answer.";
    // The one entry is the herbs: still held, but already promised to this craft.
    EXPECT_EQ(Button().PredictedResourceCost().size(), 1U);
    const Handle<CraftSlotDisplay> display = Button().GetCraftSlotDisplay(0);
    ASSERT_TRUE(display);
    EXPECT_EQ(display->m_timerText->Text(), "");
    EXPECT_EQ(display->m_fillImage->FillAmount(), 0);

    AwaitAnswers();
    // Only a real finish lies below the greatest time and above the present, so these two checks
    // together show that the answer replaced the placeholder.
    EXPECT_LT(slot->completionTime, TimeWrapper::MaxValue);
    EXPECT_GT(slot->completionTime, TimeWrapper::UtcNow());
    EXPECT_EQ(Held("alchemyherbs"), 0);
    // The promise has to end when the payment is made, or the same herbs would be subtracted twice
    // from what the player can use.
    EXPECT_TRUE(Button().PredictedResourceCost().empty());
}

TEST_F(CraftButtonTest, AStartIsCountedOnceSoTheNextLevelsTimeBoostWaitsForItsLevel) {
    // One craft short of the level whose boost makes the tonic faster: this craft does not reach it.
    record->craftLevel = 3;
    // The tonic's levels need 4, 10 and 20 crafts, so level 4 begins at 34. Counted once, this
    // craft gives 33 and stays at level 3; counted by both the prediction and the answer it would
    // give 34 and the faster time.
    record->timesCrafted = 32;
    Give("alchemyherbs", HerbsPerTonic());
    Button().CraftCallback(record);
    AwaitAnswers();
    EXPECT_EQ(record->timesCrafted, 33);
    EXPECT_EQ(record->craftLevel, 3);
    const TimeSpan full =
        TimeSpan::FromSeconds(ToInt(CraftRecipe::instances["mint_tonic"]->completionTimeMinutes * 60));
    // The record's previouslyCrafted holds the moment of the start, so the difference is the
    // craft's whole duration. It must equal the design's time without a boost.
    EXPECT_EQ(Slots().at(0)->completionTime - record->previouslyCrafted, full);
}

TEST_F(CraftButtonTest, TheDoubleBadgeShowsOnlyOnASlotThatHoldsTwo) {
    // The single item comes again after the double one, to show that the badge also goes away.
    for (const int amount : {1, 2, 1}) {
        const Ref<CraftSlot> slot = Slots().at(0);
        slot->craftedResource = Resource::instances["mint_tonic"];
        slot->amount = amount;
        slot->itemQuality = ItemQuality::Common;
        // A finish one minute ago makes the craft complete when the restarted game reads the slot,
        // without waiting for it or asking for a start.
        slot->completionTime = TimeWrapper::UtcNow() - TimeSpan::FromMinutes(1);
        RestartGame();
        RunFrames(2);
        EXPECT_EQ(Shows("x2"), amount > 1) << amount;
    }
}

TEST_F(CraftButtonTest, MaterialsPromisedToACraftInFlightAreNotSpentTwice) {
    Give("alchemyherbs", HerbsPerTonic());
    // A second free slot is needed here. Without it the second start would be refused for want of
    // a slot, and the test would say nothing about the herbs.
    CraftSaveData::Instance().craftSlots.push_back(MakeRef<CraftSlot>());
    Button().CraftCallback(record);
    // The purse still shows enough herbs for one tonic at this point, as nothing is paid yet. Only
    // the predicted cost, subtracted from what is held, can stop this start.
    Button().CraftCallback(record);
    EXPECT_FALSE(Slots().at(0)->Empty());
    EXPECT_TRUE(Slots().at(1)->Empty()) << "The herbs are promised to the first craft already.";
    AwaitAnswers();
    EXPECT_EQ(Held("alchemyherbs"), 0);
    // Checked again after the answer, since the refused start must not fill the slot late either.
    EXPECT_TRUE(Slots().at(1)->Empty());
}

TEST_F(CraftButtonTest, AStartWithEverySlotBusyOffersTheNextSlotAndSellsNothingItself) {
    // Herbs for three tonics leave enough for two after the first is paid, so the second start can
    // fail only because the single slot is busy.
    Give("alchemyherbs", 3 * HerbsPerTonic());
    Button().CraftCallback(record);
    AwaitAnswers();
    Button().CraftCallback(record);
    RunSeconds(1);
    const Handle<UnlockCraftSlotWindow> window = WindowManager::GetExistingWindow<UnlockCraftSlotWindow>(true);
    ASSERT_TRUE(window);
    // Two pictures: the slot that is owned, and the one for sale.
    int shown = 0;
    // The window may keep more pictures than it needs, so only the active ones are counted.
    for (const Handle<CraftSlotDisplay>& picture : window->SlotDisplays()) {
        shown += picture->Owner()->IsActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, 2);
    window->Hide();
    AwaitAnswers();
    EXPECT_EQ(Slots().size(), 1U) << "Closing without a buy button buys nothing.";
}

TEST_F(CraftButtonTest, AShortCraftSaysWhatIsMissingAndNoFreeSlotShowsNoCount) {
    RunFrames(2);
    EXPECT_TRUE(IsObjectShown("SlotsLeft"));

    // One herb is short of the price as long as a tonic costs more than one. With a price of 5,
    // for example, the message has to ask for 4.
    Give("alchemyherbs", 1);
    Button().CraftCallback(record);
    const Tooltip& tooltip = *TooltipManager::Instance()->m_menuTooltip;
    ASSERT_TRUE(tooltip.IsShowing());
    EXPECT_EQ(tooltip.Message(),
              Format("You're short of ingredients. Still needed: {0} Lavender.", HerbsPerTonic() - 1));
    EXPECT_TRUE(Slots().at(0)->Empty());

    // Added to the herb from before, so the purse holds one more than the price and the start goes
    // through.
    Give("alchemyherbs", HerbsPerTonic());
    Button().CraftCallback(record);
    AwaitAnswers();
    EXPECT_FALSE(IsObjectShown("SlotsLeft")) << "A count of no free slot is not shown.";
    // Minutes become seconds, and one second more takes the clock past the finish: a craft of 2
    // minutes runs for 121 seconds. Collecting then frees the slot, and the count returns.
    RunSeconds(CraftRecipe::instances["mint_tonic"]->completionTimeMinutes * 60 + 1);
    Button().OnDisplayClicked(*Button().GetCraftSlotDisplay(0));
    RunFrames(2);
    EXPECT_TRUE(IsObjectShown("SlotsLeft"));
}

TEST_F(CraftButtonTest, ABoughtSlotIsAppendedAndPaid) {
    // Level 2 is what the silver offer asks for. The 150 silver is exactly the price, so a purse
    // of 0 at the end shows that it was paid once and in full.
    PlayerData::Instance().playerLevel = 2;
    Give("silver", 150);
    Button().ShowUnlockCraftSlotWindow();
    RunSeconds(1);
    const Handle<UnlockCraftSlotWindow> window = WindowManager::GetExistingWindow<UnlockCraftSlotWindow>(true);
    ASSERT_TRUE(window);
    window->NormalBuyButtonClicked();
    AwaitAnswers();
    ASSERT_EQ(Slots().size(), 2U);
    // The new slot needs an id of its own, as slots are told apart by it.
    EXPECT_NE(Slots().at(1)->Id, Slots().at(0)->Id);
    EXPECT_EQ(Held("silver"), 0);
}

TEST_F(CraftButtonTest, BelowTheLevelTheSlotIsSoldOnlyForGems) {
    // Far more than the 150 silver that the slot costs, so the offer is refused for the level and
    // not for the price. The 10 gems are exactly the other price.
    Give("silver", 1000);
    Give("gem", 10);
    TapOn("UnlockSlot");
    RunSeconds(1);
    ASSERT_TRUE(WindowManager::GetExistingWindow<UnlockCraftSlotWindow>(true));
    EXPECT_TRUE(Shows("level 2"));
    TapOn("BuyNormal");
    AwaitAnswers();
    EXPECT_TRUE(WindowManager::GetExistingWindow<UnlockCraftSlotWindow>(true)) << "The silver offer is greyed out.";
    EXPECT_EQ(Slots().size(), 1U);
    TapOn("BuyPremium");
    AwaitAnswers();
    EXPECT_EQ(Slots().size(), 2U);
    EXPECT_EQ(Held("gem"), 0);
    // The refused tap must not have taken silver, and the purchase with gems must not take it in
    // addition.
    EXPECT_EQ(Held("silver"), 1000);
}

TEST_F(CraftButtonTest, AnAnswerAfterTheButtonIsGoneStillReachesTheSave) {
    Give("alchemyherbs", HerbsPerTonic());
    Button().CraftCallback(record);
    // Held by the test itself, because the button is gone when the result is checked.
    const Ref<CraftSlot> slot = Slots().at(0);
    // Destroyed while the request is under way. The answer has to work on the save alone, or the
    // slot would wait without end and the herbs would stay unpaid.
    Button().Owner()->DestroyNow();
    AwaitAnswers();
    EXPECT_LT(slot->completionTime, TimeWrapper::MaxValue);
    EXPECT_EQ(Held("alchemyherbs"), 0);
}

TEST_F(CraftButtonTest, AFinishedCraftIsCollectedAndACommonOneOpensNoWindow) {
    Give("alchemyherbs", HerbsPerTonic());
    Button().CraftCallback(record);
    AwaitAnswers();
    RunSeconds(CraftRecipe::instances["mint_tonic"]->completionTimeMinutes * 60 + 1);
    const Handle<CraftSlotDisplay> display = Button().GetCraftSlotDisplay(0);
    ASSERT_TRUE(display);
    EXPECT_TRUE(display->m_claimHighlight->IsActiveSelf());
    // Quality and amount are not fixed by the test, so they are noted before the click empties the
    // slot.
    const ItemQuality quality = Slots().at(0)->itemQuality;
    const int amount = Slots().at(0)->amount;
    Button().OnDisplayClicked(*display);
    EXPECT_TRUE(Slots().at(0)->Empty());
    EXPECT_EQ(Held("mint_tonic"), amount);
    RunSeconds(1);
    // Holds for either outcome: a common tonic must open no window, and a finer one must open it.
    EXPECT_EQ(WindowManager::GetExistingWindow<QualityItemCraftedWindow>(true) != nullptr,
              quality > ItemQuality::Common);
}

TEST_F(CraftButtonTest, AFinerGoodIsAnnouncedWithTheAmountThatTheSlotHeld) {
    const Ref<CraftSlot> slot = Slots().at(0);
    slot->craftedResource = Resource::instances["mint_tonic"];
    // Collecting empties the slot, so a window that read the amount from the slot afterwards would
    // not show 2.
    slot->amount = 2;
    slot->itemQuality = ItemQuality::Rare;
    slot->completionTime = TimeWrapper::UtcNow() - TimeSpan::FromMinutes(1);
    RestartGame();
    CraftButton::Current()->OnDisplayClicked(*CraftButton::Current()->GetCraftSlotDisplay(0));
    RunSeconds(2);
    const Handle<QualityItemCraftedWindow> window = WindowManager::GetExistingWindow<QualityItemCraftedWindow>(true);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->CraftedItem().amount, 2);
    EXPECT_EQ(window->CraftedItem().quality, ItemQuality::Rare);
}

TEST_F(CraftButtonTest, ACraftThatDoesNotFitStaysInItsSlotAndTellsTheGuides) {
    const Ref<CraftSlot> slot = Slots().at(0);
    slot->craftedResource = Resource::instances["mint_tonic"];
    slot->amount = 1;
    slot->itemQuality = ItemQuality::Common;
    slot->completionTime = TimeWrapper::UtcNow() - TimeSpan::FromMinutes(1);
    RestartGame();
    // A guide under a name that this player has never met, with a window to show that it acted.
    FirstTimeGuide& guide = GeneralGuideSettings::Instance()->m_craftedItemCapacityReachedGuide;
    guide.m_identifier = "unseen_storage_guide";
    guide.m_actionType = FirstTimeGuideActionType::QueueWindow;
    guide.m_windowType = WindowType::EnergyMenu;
    // A restart makes the design anew: ask the new one.
    const CraftCategory category = Resource::instances["mint_tonic"]->CraftingCategory();
    const ResourceLimitContainer& caps = *Purse().resourceLimitContainer;
    // Fills the category exactly to its limit: with a limit of 50 and 20 stored, 30 are added.
    // Then not even the single tonic in the slot fits.
    Give("mint_tonic", caps.GetMaxAmount(category) - caps.GetCurrentAmountCrafted(category));
    const int held = Held("mint_tonic");

    CraftButton::Current()->OnDisplayClicked(*CraftButton::Current()->GetCraftSlotDisplay(0));
    // The slot, the purse and the display must all be unchanged, so the tonic is neither lost nor
    // counted while there is no room.
    EXPECT_EQ(Slots().at(0)->amount, 1);
    EXPECT_EQ(Held("mint_tonic"), held);
    EXPECT_TRUE(CraftButton::Current()->GetCraftSlotDisplay(0));
    EXPECT_TRUE(ClientGuideSaveData::Instance().HasCompletedFirstTimeGuide(guide, ShopSave::Missions()));
}

TEST_F(CraftButtonTest, ASlotLeftWaitingForItsAnswerIsFreedAtTheNextLogin) {
    const Ref<CraftSlot> slot = Slots().at(0);
    slot->craftedResource = Resource::instances["mint_tonic"];
    slot->amount = 1;
    slot->itemQuality = ItemQuality::Common;
    // The state that a game leaves when it ends between a start and its answer. No answer can
    // reach the new run, so without this step the slot would be busy for good; the materials were
    // not paid yet.
    slot->completionTime = TimeWrapper::MaxValue;
    RestartGame();
    EXPECT_TRUE(Slots().at(0)->Empty());
    EXPECT_FALSE(CraftButton::Current()->GetCraftSlotDisplay(0));
}

TEST_F(CraftButtonTest, ASlotOfGoodsThatNoCraftMakesIsSetAsideAtStartAndTheOtherSlotPlays) {
    struct Case {
        std::string name;
        /// None for one that this game does not know.
        std::string good;
        ItemQuality quality;
        int amount;
        std::string fault;
    };
    // One case for each value that can be out of bounds: the good, its quality and its amount. The
    // last text is the part of the complaint that names the value found.
    const Case cases[] = {
        {"an unknown good", "", ItemQuality::Common, 1, "names 9999"},
        {"a quality beyond epic", "mint_tonic", static_cast<ItemQuality>(99), 1, "itemQuality is 99"},
        {"countless goods", "mint_tonic", ItemQuality::Common, INT32_MAX, "amount is 2147483647"},
    };
    // A restart makes the design anew: ask the new one.
    const auto good = [](const std::string& name) {
        return name.empty() ? Resource::GetInstanceOrEmpty(9999) : Resource::instances[name];
    };
    Slots().push_back(MakeRef<CraftSlot>());
    // An id of its own keeps this slot apart from the first, which the complaint names as slot 1.
    Slots().back()->Id = 2;
    for (const Case& given : cases) {
        SCOPED_TRACE(given.name);
        // Both the list of complaints and the save carry over from the case before, so the list is
        // emptied and both slots are filled anew.
        complaints.clear();
        const auto fill = [](CraftSlot& slot, Ptr<const Resource> good, ItemQuality quality, int amount) {
            slot.craftedResource = good;
            slot.itemQuality = quality;
            slot.amount = amount;
            slot.completionTime = TimeWrapper::UtcNow() - TimeSpan::FromMinutes(1);
        };
        fill(*Slots().at(0), good(given.good), given.quality, given.amount);
        fill(*Slots().at(1), Resource::instances["mint_tonic"], ItemQuality::Common, 1);
        RestartGame();
        RunFrames(2);
        EXPECT_THAT(complaints, ElementsAre(HasSubstr("The craft slot 1 is set aside: The craft slot's")));
        // The list has one element, so this text and the one above must stand in the same
        // complaint.
        EXPECT_THAT(complaints, ElementsAre(HasSubstr(given.fault)));
        EXPECT_FALSE(Shows("x2"));
        ASSERT_TRUE(Button().GetCraftSlotDisplay(0));
        // Displays are numbered by the slots that play, not by their place in the save: with the
        // first slot set aside, display 0 belongs to the second.
        EXPECT_EQ(Button().GetCraftSlotDisplay(0)->GetCraftSlot(), Slots().at(1));
        EXPECT_FALSE(Button().GetCraftSlotDisplay(1)) << "The slot that is set aside shows nowhere.";

        const int held = Held("mint_tonic");
        Button().OnDisplayClicked(*Button().GetCraftSlotDisplay(0));
        // Exactly one more, which is the good slot's tonic; nothing from the slot set aside may
        // reach the purse.
        EXPECT_EQ(Held("mint_tonic"), held + 1);
        // Saves and loads once more to show that setting a slot aside does not alter what is
        // stored. This second run is also the source of the second complaint.
        RestartGame();
        const CraftSlot& kept = *Slots().at(0);
        EXPECT_EQ(kept.craftedResource->Id, good(given.good)->Id);
        EXPECT_EQ(kept.itemQuality, given.quality);
        EXPECT_EQ(kept.amount, given.amount) << "It is written back as it came.";
        EXPECT_EQ(complaints.size(), 2U) << "It is told of once in each run of the game.";
    }
}

TEST_F(CraftButtonTest, ACountBelowNoneInTheSaveOnDiskReadsAsNoneAndTheRestPlays) {
    Give("silver", 70);
    Give("mint_tonic", 1);
    // Written into the records directly, since the aim is a save that already holds such counts.
    // Three are below none; the 2 epic tonics stand beside a bad count in the same record and must
    // survive.
    Purse().GetRecord<CountedRecord>(Resource::instances["gem"])->amount = -1000;
    Purse().GetRecord<CountedRecord>(Resource::instances["alchemyherbs"])->amount = -5;
    Purse().GetRecord<CraftedItemRecord>(Resource::instances["mint_tonic"])->Rare = -3;
    Purse().GetRecord<CraftedItemRecord>(Resource::instances["mint_tonic"])->Epic = 2;
    const int silver = Held("silver");
    complaints.clear();
    RestartGame();
    EXPECT_EQ(complaints.size(), 3U);
    EXPECT_THAT(complaints, Contains(HasSubstr("The amount of resource record")));
    EXPECT_THAT(complaints, Contains(HasSubstr("resource record's amount is -1000, outside 0")));
    EXPECT_THAT(complaints, Contains(HasSubstr("resource record's Rare is -3, outside 0")));
    EXPECT_EQ(Held("gem"), 0);
    EXPECT_EQ(Held("silver"), silver);
    EXPECT_EQ(Purse().GetRecord<CraftedItemRecord>(Resource::instances["mint_tonic"])->Rare, 0);
    EXPECT_EQ(Purse().GetRecord<CraftedItemRecord>(Resource::instances["mint_tonic"])->Epic, 2);

    // With the stored -5 kept, the purse would now hold five herbs too few and the start below
    // would be refused.
    Give("alchemyherbs", HerbsPerTonic());
    EXPECT_EQ(Held("alchemyherbs"), HerbsPerTonic()) << "Herbs that are earned are not owed to a debt.";
    // The record is looked up again because the fixture's own one dates from before the restart.
    Button().CraftCallback(
        CraftSaveData::Instance().recipeInventory->GetRecordByCraftedResource(Resource::instances["mint_tonic"]));
    AwaitAnswers();
    EXPECT_EQ(Held("alchemyherbs"), 0);
    EXPECT_LT(Slots().at(0)->completionTime, TimeWrapper::MaxValue);
}

TEST_F(CraftButtonTest, ReadyFindsOnlyACraftWhoseTimeHasPassed) {
    Give("alchemyherbs", HerbsPerTonic());
    Button().CraftCallback(record);
    AwaitAnswers();
    CraftButtonSearchFilter& filter = *World::Find<CraftButtonSearchFilter>();
    // The word READY asks for a finished craft, while the empty filter accepts a running one too.
    EXPECT_FALSE(filter.CanGetButton("READY", 0));
    EXPECT_TRUE(filter.CanGetButton("", 0));
    // The type is written with its namespace because the fixture's Button function hides the name
    // here.
    const Handle<Velmor::Button> button = filter.GetButton("", 0);
    EXPECT_FALSE(filter.IsButtonReadyForAction(button));

    // The finish is set to the present, and the test counts on the clock standing still until the
    // next RunSeconds. At that instant the two questions differ: the READY filter needs the time
    // to have passed, while the action check accepts equality.
    Slots().at(0)->completionTime = TimeWrapper::UtcNow();
    EXPECT_FALSE(filter.CanGetButton("READY", 0)) << "The very instant still counts as running.";
    EXPECT_TRUE(filter.IsButtonReadyForAction(button));
    RunSeconds(0.5);
    EXPECT_TRUE(filter.CanGetButton("READY", 0));
}

} // namespace
} // namespace Velmor
