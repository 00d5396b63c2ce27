/*
 * Changes missions through the engine's own logic and checks what the client then presents: the
 * order of the queued screens, the rewards shown, the errand menu, the main errand and the
 * searches on the board. StartWith writes the configuration and only then starts the game, so it
 * comes first in every test. Complete and GainExperience fill the queue of windows, and
 * ShownInTurn empties it again, one continue button at a time. Tests that do not look at the queue
 * start with the popups off. Shared data that a test alters, such as a finish cutscene or the
 * guide's order, is put back by that test.
 */
#include "client/characters/cutscenes/CutsceneManager.h"
#include "client/designdata/missions/MissionDescriptionScriptable.h"
#include "client/frame/KettlewickConfigurationScriptable.h"
#include "client/frame/settings/PlayerSettings.h"
#include "client/merge/areas/AreaHolders.h"
#include "client/merge/areas/CloudLockManager.h"
#include "client/merge/grid/Board.h"
#include "client/merge/items/GridItemMB.h"
#include "client/missions/daily/DailyMissions.h"
#include "client/missions/guide/CloudLockSearchFilter.h"
#include "client/missions/guide/GridItemPrompt.h"
#include "client/missions/guide/GridItemSearchFilter.h"
#include "client/missions/guide/MainMissionGuide.h"
#include "client/missions/help/MissionHelpFinder.h"
#include "client/missions/screens/LevelUp.h"
#include "client/missions/screens/MissionDisplay.h"
#include "client/missions/screens/MissionPreview.h"
#include "client/missions/screens/MissionScreens.h"
#include "client/missions/screens/MissionsMenu.h"
#include "client/shop/crafting/RecipeUnlockedWindow.h"
#include "client/ui/hud/MainUIHelper.h"
#include "client/ui/resources/RewardDisplays.h"
#include "client/ui/text/TextLocalizer.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/data/board/grid/Areas.h"
#include "engine/data/board/items/GridItemData.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/data/resources/Resource.h"
#include "engine/logic/missions/MissionLogic.h"
#include "engine/logic/player/PlayerLogic.h"
#include "engine/save/GridSaveData.h"
#include "engine/state/board/AreaRecords.h"
#include "engine/state/board/items/GridItem.h"
#include "engine/state/missions/ActiveMission.h"
#include "engine/state/missions/MissionContainer.h"
#include "engine/state/player/PlayerData.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "tests/support/client/GameTest.h"

namespace Velmor {
namespace {

Ptr<const MissionDescription> Mission(const char* name) {
    return MissionDescription::instances[name];
}

// Tries each kind of window that has a continue button, one after the other. The result is null
// for a window of another kind, which the callers take as a reason to go on waiting.
Handle<Button> ContinueOf(const Handle<Window>& window) {
    if (const auto complete = dynamic_cast<MissionCompleteScreen*>(window.Get())) {
        return complete->ContinueButton();
    }
    if (const auto added = dynamic_cast<NewMissionScreen*>(window.Get())) {
        return added->ContinueButton();
    }
    if (const auto recipe = dynamic_cast<RecipeUnlockedWindow*>(window.Get())) {
        return recipe->ContinueButton();
    }
    const auto level = dynamic_cast<LevelUpScreen*>(window.Get());
    return level ? level->ContinueButton() : nullptr;
}

/// Completes the regular missions of that kind and pays them, as an answer would.
void Complete(MissionType type, int target = 0) {
    MissionContainer& missions = Board::Missions();
    // Completing happens first, as an argument, and gives back the missions that it finished; just
    // those are then claimed.
    MissionLogic::ClaimMissionRewards(missions, MissionLogic::CompleteMissions(missions, type, target),
                                      Board::RewardParameters());
}

// Gives experience apart from any errand's reward, so that a test can bring a level while errands
// are still waiting to be presented.
void GainExperience(int amount) {
    const ClaimMissionRewardParameters parameters = Board::RewardParameters();
    PlayerLogic::AddExperience(ResourceAmount(Resource::instances["experience"], amount), PlayerData::Instance(),
                               Board::Missions(), LevelUpRewardParameters(*parameters.playerSave));
}

class MissionScreensTest : public GameTest {
protected:
    void StartWith(bool popups, bool testBuild = false) {
        // The setting has the opposite sense of the parameter: popups true means that nothing is
        // disabled.
        configuration.m_disableMissionPopups = !popups;
        configuration.m_isTestMode = testBuild;
        StartGame();
    }

    /// The windows that the queue brings, in their order, each closed by its continue button.
    std::vector<std::string> ShownInTurn(int count) {
        std::vector<std::string> shown;
        // The count must not be higher than the number of windows that really come, or the wait
        // below has nothing to end it.
        for (int index = 0; index < count; ++index) {
            // A window counts only when it has finished loading and its continue button is active;
            // a tap before that would miss it.
            RunUntil([] {
                const Handle<Window> top = WindowManager::GetCurrentWindow();
                const Handle<Button> next = top && !WindowManager::IsLoadingWindow() ? ContinueOf(top) : nullptr;
                return next && next->Owner()->IsActiveInHierarchy();
            });
            // The name is read before the tap, because the tap closes the window.
            shown.push_back(WindowManager::GetCurrentWindow()->ClassName());
            TapOn("Continue");
            // Gives the closed window time to go, so that the next round does not find it again
            // and list it twice.
            RunSeconds(1);
        }
        return shown;
    }
};

TEST_F(MissionScreensTest, AnErrandFinishedAsItOpensIsPresentedFirstAndLevelsWaitBehindTheErrands) {
    StartWith(true);
    // One answer finishes the chest errand (which brings the shop its first recipe) and the merge errand that it
    // opens, which the tutorial presents, and brings a level, which teaches four more.
    Complete(MissionType::MergeOpenChest);
    // Has to follow the chest errand, since the merge errand is not open before that one is done.
    Complete(MissionType::MergeItem);
    GainExperience(500);

    // Nine windows: two finished errands, then five recipes, one from the chest errand and four
    // from the level, then the new errands, and the level last. It is last although the experience
    // was given before any window had been closed.
    EXPECT_EQ(ShownInTurn(9),
              (std::vector<std::string>{"MissionCompleteScreen", "MissionCompleteScreen", "RecipeUnlockedWindow",
                                        "RecipeUnlockedWindow", "RecipeUnlockedWindow", "RecipeUnlockedWindow",
                                        "RecipeUnlockedWindow", "NewMissionScreen", "LevelUpScreen"}));
    // No errand may still be waiting for its announcement once the nine screens are through.
    EXPECT_TRUE(NewMissionScreen::QueuedMissions().empty());
}

// What a new errand pays in board items is all shown on the screen of several errands, whose entries are fewer: three
// of one item stand in one entry that counts them.
TEST_F(MissionScreensTest, ANewErrandShowsEveryBoardItemThatItPays) {
    StartWith(true);
    // Lists the entries that are switched on as name, space and amount; the display keeps its
    // unused entries switched off.
    const auto shownItems = [](const MissionDisplay& display) {
        std::vector<std::string> shown;
        for (const Handle<MissionRewardDisplay>& entry : display.GridItemDisplays()) {
            if (entry->Owner()->IsActiveSelf()) {
                // An item that is paid once has no amount text, so its line ends in the space, as
                // with "any_keepsake_2 " below.
                shown.push_back(entry->GetGridItemReward()->Name + " " + std::string(entry->AmountText()->Text()));
            }
        }
        return shown;
    };
    // The screen that announces the errand first named, past the screens queued before it.
    const auto newErrands = [this](const char* first) {
        // The condition does more than look: each time it finds another window on top with an
        // active continue button, it presses that button. In this way it works through the queue
        // until the wanted screen comes up.
        RunUntil([first] {
            const Handle<Window> top = WindowManager::GetCurrentWindow();
            if (!top || WindowManager::IsLoadingWindow()) {
                return false;
            }
            const auto added = dynamic_cast<NewMissionScreen*>(top.Get());
            // Only the first display is compared, so an errand that is announced second cannot be
            // found by its name.
            const Ptr<const MissionDescription> shown = added ? added->MissionDisplays().at(0)->Description() : nullptr;
            if (shown && shown->Name == first) {
                return true;
            }
            if (ContinueOf(top) && ContinueOf(top)->Owner()->IsActiveInHierarchy()) {
                ContinueOf(top)->OnClick().Invoke();
            }
            return false;
        });
        // Null if some other window is on top by now, which the callers check before they use the
        // screen.
        return Handle<NewMissionScreen>(dynamic_cast<NewMissionScreen*>(WindowManager::GetCurrentWindow().Get()));
    };

    // The coins open beside Clip, and pay three bunches of lavender.
    Complete(MissionType::MergeOpenChest);
    Complete(MissionType::MergeItem);
    const Handle<NewMissionScreen> both = newErrands("meet_clip");
    ASSERT_TRUE(both);
    const Handle<MissionDisplay> coins = both->MissionDisplays().at(1);
    ASSERT_EQ(coins->Description(), Mission("collect_coins"));
    EXPECT_EQ(shownItems(*coins), std::vector<std::string>{"herb_c1 x3"});
    // Meeting Clip pays no board items, so none of its entries may be switched on.
    EXPECT_EQ(shownItems(*both->MissionDisplays().at(0)), std::vector<std::string>{});

    // Five coins take one entry too, and an item of another kind stays an entry of its own.
    const auto active = [](const char* name) {
        // Made by hand with nothing but the description's id. It is never added to the player's
        // missions, only queued for the screen.
        const Ref<ActiveMission> mission = MakeRef<ActiveMission>();
        mission->MissionDescriptionId = Mission(name)->Id;
        return mission;
    };
    // The order counts: newErrands looks for read_book in the first display.
    NewMissionScreen::QueueNewMissionScreen({active("read_book"), active("chop_wood")});
    const Handle<NewMissionScreen> two = newErrands("read_book");
    ASSERT_TRUE(two);
    EXPECT_EQ(shownItems(*two->MissionDisplays().at(0)), std::vector<std::string>{"gold_1 x5"});
    // Two timbers share one entry with a count, and the single keepsake has its own entry without
    // one.
    EXPECT_EQ(shownItems(*two->MissionDisplays().at(1)), (std::vector<std::string>{"timber_2 x2", "any_keepsake_2 "}));
}

TEST_F(MissionScreensTest, AFinishCutsceneFollowsItsErrandScreenAndComesBeforeTheNextErrand) {
    StartWith(true);
    auto& firstErrand =
        const_cast<MissionDescriptionScriptable&>(*MissionDescriptionScriptable::Of(Mission("first_merge")));
    Complete(MissionType::MergeOpenChest);
    // Works off the chest errand's windows, so that the next one counted belongs to the merge
    // errand.
    EXPECT_EQ(ShownInTurn(2), (std::vector<std::string>{"MissionCompleteScreen", "RecipeUnlockedWindow"}));
    // Set right before the completion and cleared right after it. Since the cutscene still plays
    // later on, its name must be taken over while the errand is being completed, not when its
    // screen closes.
    firstErrand.m_finishCutscene = "Clip_Lvl1_End";
    Complete(MissionType::MergeItem);
    firstErrand.m_finishCutscene = {};

    EXPECT_EQ(ShownInTurn(1), std::vector<std::string>{"MissionCompleteScreen"});
    RunUntil([] { return CutsceneManager::IsPlaying(); });
    // As long as the cutscene plays, the announcement of the next errand must not even exist.
    EXPECT_FALSE(WindowManager::GetExistingWindow<NewMissionScreen>(true));
    // Plays the cutscene to its end: the button is tapped whenever it is there and active, and the
    // wait is over when nothing plays any more.
    RunUntil([this] {
        if (Named("NextLine") && Named("NextLine")->IsActiveInHierarchy()) {
            TapOn("NextLine");
        }
        return !CutsceneManager::IsPlaying();
    });
    EXPECT_EQ(ShownInTurn(1), std::vector<std::string>{"NewMissionScreen"});
}

TEST_F(MissionScreensTest, TheStoreIsAskedForAfterTheMilestoneUntilThePlayerHasRated) {
    StartWith(true);
    const Ptr<const MissionDescription> milestone = Mission("TutorialMission_04_01a_ClearClipArea");
    // An errand that is no milestone is offered as well, to show that it adds no question: after a
    // single answer no window may be left.
    ReviewRateWindow::QueueReviewRateWindows(Mission("first_merge"));
    ReviewRateWindow::QueueReviewRateWindows(milestone);
    RunUntil(
        [] { return WindowManager::GetExistingWindow<ReviewRateWindow>(true) && !WindowManager::IsLoadingWindow(); });
    RunSeconds(1);
    // Set before the tap, because the tap is what opens the store. The configuration is shared, so
    // the value is taken out again further down.
    KettlewickConfigurationScriptable::Instance().m_packageIdentifier = "org.example.kettlewick";
    TapOn("Gladly");
    RunSeconds(1);
    EXPECT_EQ(PlayerSettings::HasReviewedGame(), 1);
    EXPECT_FALSE(WindowManager::GetCurrentWindow());
    // This machine has no store app, so its link is refused and the store's web page opens in its place.
    EXPECT_THAT(host.OpenedUrls(), testing::ElementsAre("https://kettlewick.example/store"));
    KettlewickConfigurationScriptable::Instance().m_packageIdentifier.clear();

    // Queued once more after the rating. The setting now says that the player has rated, so two
    // seconds must pass without a window.
    ReviewRateWindow::QueueReviewRateWindows(Mission("Mission_Trust_Rirarid_07_Unlock"));
    RunSeconds(2);
    EXPECT_FALSE(WindowManager::GetCurrentWindow());
}

TEST_F(MissionScreensTest, WithoutAHudTheScreensPayNoVisitToCountersThatAreNotThere) {
    StartWith(true);
    // As where the avatar editor completes an errand: no HUD, and the errand pays energy.
    MainUIHelper::Instance()->Owner()->Destroy();
    // The object is not gone until some frames have run, and completing the errand any sooner
    // would still find the HUD.
    RunFrames(2);
    ASSERT_FALSE(MainUIHelper::Instance());
    Complete(MissionType::MergeOpenChest);
    GainExperience(500);

    // The merge errand is left alone here, so there is one completion screen instead of two. The
    // five recipes and the level come just as they do with a HUD.
    EXPECT_EQ(ShownInTurn(7),
              (std::vector<std::string>{"MissionCompleteScreen", "RecipeUnlockedWindow", "RecipeUnlockedWindow",
                                        "RecipeUnlockedWindow", "RecipeUnlockedWindow", "RecipeUnlockedWindow",
                                        "LevelUpScreen"}));
    // front() is evaluated only if the check fails, which is when the list has an entry.
    EXPECT_TRUE(complaints.empty()) << complaints.front();
}

TEST_F(MissionScreensTest, OnlyATestBuildFinishesAnErrandByHandOrAsksForTheNextDay) {
    // Both kinds of build go through the same steps, and testBuild is itself the expected answer
    // of each check.
    for (const bool testBuild : {false, true}) {
        StartWith(false, testBuild);
        TapOn("MissionPreview");
        RunSeconds(1);
        const Handle<MissionsMenu> menu = WindowManager::GetExistingWindow<MissionsMenu>(true);
        ASSERT_TRUE(menu);
        const Handle<MissionDisplay> display = menu->RegularTab()->Displays().at(0);
        // Fetched before the cheat, because a completed errand need not stay in its display.
        const Ptr<const MissionDescription> errand = display->Description();
        EXPECT_EQ(Named("Cheat")->IsActiveInHierarchy(), testBuild);

        // Called directly and not through the button, which is not shown in a normal build. The
        // method itself must therefore refuse there, and the same goes for the next day below.
        display->CompleteMissionCheat();
        RunSeconds(1);
        EXPECT_EQ(Board::Missions().IsMissionCompleted(errand), testBuild) << testBuild;

        // Only growth matters: asking for the next day must add daily missions in a test build and
        // leave their number alone otherwise.
        const auto dailies = Board::Missions().activeDailyMissions().size();
        menu->DailyTab()->NextDayButtonPressed();
        RunSeconds(1);
        EXPECT_EQ(Board::Missions().activeDailyMissions().size() > dailies, testBuild) << testBuild;
        // The next round starts a game of its own with another setting, so this one has to end
        // first.
        QuitGame();
    }
}

TEST_F(MissionScreensTest, HelpForATargetThatNamesNothingFallsBackAndDoesNotFail) {
    StartWith(false);
    MissionDescription nothing;
    for (const MissionType type :
         {MissionType::MergeCreateItem, MissionType::MergeItemType, MissionType::TrustCharacterUnlock,
          MissionType::MergeCollectMaterial, MissionType::MergeLiftClouds, MissionType::MergeUnlockArea,
          MissionType::MergeOpenChest}) {
        // Seven types with two targets each make fourteen helps, one after the other in the same
        // game.
        for (const int target : {0, 999999}) {
            nothing.MissionType = type;
            nothing.TargetSpecifier = target;
            EXPECT_NO_THROW(MissionHelpFinder::MissionHelp(nothing, true, false)) << static_cast<int>(type);
            // Lets the work that a help puts off run before the next one begins.
            RunSeconds(0.5);
        }
    }
    // Unlike the targets above, this one names a resource that does exist.
    nothing.MissionType = MissionType::MergeCollectMaterial;
    nothing.TargetSpecifier = Resource::instances["blueprint"]->Id;
    EXPECT_NO_THROW(MissionHelpFinder::MissionHelp(nothing, true, false));
    // All these helps were run with opening menus turned off, so no window may have come.
    EXPECT_TRUE(WindowManager::GetCurrentWindow() == nullptr);
}

TEST_F(MissionScreensTest, TheMainErrandThatStandsInCarriesItsOwnText) {
    StartWith(false);
    const Handle<MainMissionGuideController> guide = World::Find<MainMissionGuideController>();
    ASSERT_TRUE(guide);
    const Handle<Label> text = Named("MainMission")->FindInChildren<TextLocalizer>()->GetLabel();
    EXPECT_EQ(text->Text(), "Peek inside a chest");

    // With no order to follow, the first errand that can be seen stands in, and the text is its own, not the one shown
    // before.
    Named("MainMission")->FindInChildren<TextLocalizer>()->SetStringDirect("An errand that is over");
    auto& sections =
        const_cast<MissionGuideOrderScriptable&>(*MissionGuideOrderScriptable::Instance()).m_missionGuideSections;
    // Empties the shared order and keeps its sections. They go back straight after the one call
    // that has to find none, before an assertion can end the test early and leave the order empty.
    const auto shipped = std::exchange(sections, {});
    guide->SetMostRelevantMission();
    sections = shipped;
    ASSERT_TRUE(guide->Preview()->GetActiveMission());
    EXPECT_TRUE(guide->IsTemporaryMission());
    EXPECT_EQ(guide->Preview()->GetActiveMission()->Description(), Mission("open_chest"));
    // These are the same words as at the start of the test. Only the other text written in between
    // shows that the label was really set anew.
    EXPECT_EQ(text->Text(), "Peek inside a chest");
}

TEST_F(MissionScreensTest, TheOrderShowsTheFurthestChainFirstAndStopsAtASectionThatIsNotDone) {
    StartWith(false);
    MissionContainer& missions = Board::Missions();
    // Short for one entry of a chain: the errand's name, and whether it is marked as replacable,
    // which is off unless given.
    const auto item = [](const char* name, bool replacable = false) { return MissionSubSectionItem{name, replacable}; };
    MissionGuideOrderScriptable order;
    // A section that is neither done nor playing ends the walk. Past it, the chain whose errand is earlier in its list
    // wins.
    order.m_missionGuideSections = {
        MainMissionSection{.m_items = {MainMissionSubSection{{item("no_such_errand")}}}},
        MainMissionSection{.m_items = {MainMissionSubSection{{item("first_merge"), item("meet_clip", true)}},
                                       MainMissionSubSection{{item("open_chest")}}}},
    };
    // The first section can neither be done nor be playing, so the walk ends there with -1,
    // although open_chest in the second section is active.
    EXPECT_EQ(order.GetMostRelevantGuideSection(missions), -1) << "a name that no errand has is never done";

    order.m_missionGuideSections.erase(order.m_missionGuideSections.begin());
    const MissionGuideOrderScriptable::Relevant found = order.GetMostRelevantMission(missions);
    ASSERT_TRUE(found.mission);
    EXPECT_EQ(found.mission->Description(), Mission("open_chest"));
    EXPECT_FALSE(found.temporary);

    Complete(MissionType::MergeOpenChest);
    // Finishing the chest errand has opened first_merge, so now the first chain answers with its
    // first entry.
    const MissionGuideOrderScriptable::Relevant next = order.GetMostRelevantMission(missions);
    ASSERT_TRUE(next.mission);
    EXPECT_EQ(next.mission->Description(), Mission("first_merge"));
}

TEST_F(MissionScreensTest, BoardQueriesFindTheirKindAndKeepTheirAnswersUntilTheBoardChanges) {
    StartWith(false);
    const Handle<GridItemSearchFilter> filter = GridItemSearchFilter::Instance();
    ASSERT_TRUE(filter);
    // A query is a kind, here with a value after the colon; among the herbs on the board the
    // answer must be herb_m1.
    const Handle<GridItemMB> lowestHerb = filter->Resolve("mergetype:herb");
    ASSERT_TRUE(lowestHerb);
    EXPECT_EQ(lowestHerb->m_gridItem->componentData->Name, "herb_m1");
    EXPECT_TRUE(filter->Resolve("scrapyard"));
    EXPECT_TRUE(filter->Resolve("harvestable"));
    EXPECT_FALSE(filter->Resolve("mansion"));
    EXPECT_TRUE(filter->Resolve("mergeitemaction:"));

    EXPECT_FALSE(filter->Resolve("no such thing"));
    // A search without a result is remembered too, so the cache has to be cleared before a changed
    // board can give another answer.
    EXPECT_TRUE(filter->HasCachedQuery("no such thing"));
    // No behaviour is handed in and the answer must still be yes, so it has to come from the query
    // itself.
    EXPECT_TRUE(filter->CanStillUseMouseBehaviour("mergetype:herb", 0, nullptr));
    filter->ClearCachedQueries();
    EXPECT_FALSE(filter->HasCachedQuery("no such thing"));
    // The herb query is still known after the clearing, while the one that found nothing is gone.
    EXPECT_TRUE(filter->HasCachedQuery("mergetype:herb"));
}

TEST_F(MissionScreensTest, ACloudIsFoundWhileItHangsThereAndAnUnknownOneIsReported) {
    StartWith(false);
    const Handle<CloudLockSearchFilter> filter = World::Find<CloudLockSearchFilter>();
    ASSERT_TRUE(filter);
    // Takes a holder that has its cloud's UI, as only such a holder has a cloud to be found.
    const Handle<CloudAreaHolder> shown =
        FirstOrDefault(World::Find<CloudLockManager>()->m_cloudAreaHolders,
                       [](const Handle<CloudAreaHolder>& holder) { return holder->m_cloudAreaUI != nullptr; });
    ASSERT_TRUE(shown);
    const int id = shown->m_cloudArea->Id;
    const auto [cloud, parent] = filter->GetMouseBehaviour("cloud", id);
    ASSERT_TRUE(cloud);
    EXPECT_TRUE(filter->CanStillUseMouseBehaviour("cloud", id, cloud));
    // A kind of query that the filter does not know is refused even with a good id. It is no cause
    // for a complaint either, since the list is still empty further down.
    EXPECT_FALSE(filter->CanGetMouseBehaviour("nothing at all", id));

    // Once lifted, the cloud is no answer, and that is no mistake.
    std::vector<Ref<CloudAreaRecord>>& records = GridSaveData::Instance().cloudAreas;
    // A copy, because the records are a reference to the save's own list, which is shortened next
    // and put back afterwards.
    const std::vector<Ref<CloudAreaRecord>> before = records;
    // Stands for lifting the cloud: the area's record leaves the save, while its holder stays in
    // the scene.
    std::erase_if(records, [&](const Ref<CloudAreaRecord>& record) { return record->area->Id == id; });
    EXPECT_FALSE(filter->CanGetMouseBehaviour("cloud", id));
    EXPECT_TRUE(complaints.empty());
    records = before;

    // No area has this id, so here the filter must complain exactly once, unlike for the lifted
    // cloud, whose area is known.
    EXPECT_FALSE(filter->CanGetMouseBehaviour("cloud", 999999));
    ASSERT_EQ(complaints.size(), 1u);
    EXPECT_NE(complaints.front().find("couldn't find an area with that id"), std::string::npos);
    // The complaint was brought about on purpose, so it is not left in the list.
    complaints.clear();
}

TEST_F(MissionScreensTest, HelpWithAMergeShowsWhichItemGoesWhere) {
    StartWith(false);
    // The description is handed over directly: the merge errand is not open yet in a new game, and
    // the help has to work from the description alone.
    MissionHelpFinder::MissionHelp(*Mission("first_merge"), true, true);
    RunSeconds(1.5);
    const Handle<GridItemPrompt> hint = World::Find<GridItemPrompt>();
    ASSERT_TRUE(hint);
    EXPECT_TRUE(hint->IsMergePrompt());
    ASSERT_TRUE(hint->ItemsInMerge());
    // A merge takes at least three items, so a hint with fewer would show one that cannot be made.
    EXPECT_GE(hint->ItemsInMerge()->size(), 3u);
    // The merge it shows can still be made, so the hint must not ask to be hidden.
    EXPECT_FALSE(hint->HideThis());
}

} // namespace
} // namespace Velmor
