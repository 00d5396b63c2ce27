/*
 * Plays taps, drags and drops on the merge board and checks that items, their views and the client
 * save agree afterwards. Items are put on the open tiles directly and then moved, either with
 * finger input at screen points or by raising the controller's drop event. The event takes no
 * frame, so several drops can be made before the first is answered, and many tests rest on that.
 * The item on a tile and the view that shows it are kept apart, in Board::Items and in the
 * GridItemManager, so a change has to reach both.
 */
#include "client/designdata/board/BuildingScriptables.h"
#include "client/frame/save/ClientSave.h"
#include "client/frame/save/SaveManager.h"
#include "client/frame/scenes/SceneLoader.h"
#include "client/frame/state/CustomStates.h"
#include "client/frame/state/StateManager.h"
#include "client/merge/bubbles/GridItemBubbleMB.h"
#include "client/merge/butterflies/ButterflyManagerMB.h"
#include "client/merge/grid/Board.h"
#include "client/merge/grid/GridItemManager.h"
#include "client/merge/grid/GridTileManager.h"
#include "client/merge/shovel/DeleteGridItemUI.h"
#include "client/merge/shovel/Shovel.h"
#include "client/merge/touch/GridItemMBController.h"
#include "client/merge/windows/MansionInfoPopup.h"
#include "client/missions/tutorials/MergeMapTutorial.h"
#include "client/missions/tutorials/MergeMapTutorialManager.h"
#include "client/ui/text/Localization.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "client/ui/windows/DialogWindow.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Text.h"
#include "engine/data/board/items/BuildingData.h"
#include "engine/save/GridSaveData.h"
#include "engine/state/board/ButterfliesState.h"
#include "engine/state/board/GridItemBubble.h"
#include "engine/state/board/items/Foundation.h"
#include "engine/state/board/items/House.h"
#include "engine/state/board/items/Mansion.h"
#include "engine/state/board/items/ProductionFarm.h"
#include "engine/state/board/items/Scrapyard.h"
#include "platform/assets/Scenes.h"
#include "platform/input/Collider.h"
#include "platform/world/Camera.h"
#include "platform/world/SpriteRenderer.h"
#include "tests/support/client/GameTest.h"

namespace Velmor {
namespace {

using Names = std::vector<std::string>;

/// The real game's board, with nothing on its open tiles.
class BoardTouchTest : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        ClearOpenTiles();
    }

    // Removes item and view together, since one without the other would fail
    // ExpectAViewForEachItem later. Items on locked tiles stay, which is why OpenItemNames leaves
    // those out too. The frame at the end lets the removal of the views take effect.
    void ClearOpenTiles() {
        for (const Ref<GridItem>& item : ItemsOn(Board::Items())) {
            if (!Board::IsLocked(item->MainGridTile())) {
                item->TakeOff(Board::Items());
                Registry().DestroyGridItemMB(item);
            }
        }
        RunFrames();
    }

    static GridItemManager& Registry() { return *GridItemManager::Instance(); }
    static Ref<GridItem> ItemAt(Point point) { return Board::Items().GetOr(GridTile::GetTile(point)); }
    // Worked out with the camera as it stands, so the result is good only until the camera moves.
    static Vector2 Over(Point point) { return Camera::Main()->WorldToScreen(GridTileManager::PointToVec3(point)); }

    /// A building is put there built.
    Handle<GridItemMB> Put(const std::string& name, Point point) {
        const Ptr<const GridItemData> design = GridItemData::instances[name];
        // A design may cover several tiles around the point. If they cannot all be had there,
        // value() throws and the test ends here.
        const auto tiles = GridTile::GetTile(point)->TryGetMultiTilesByOffset(design->GetDefaultPositionOffset());
        const Ref<GridItem> item = design->InstantiateNew(Board::Items(), tiles.value(), Board::Missions(), nullptr);
        item->Id = ++m_lastId;
        item->PutOn(Board::Items());
        if (const Ref<IBuildable> building = As<IBuildable>(item)) {
            // Started, reported as complete and due a second ago: the building counts as finished
            // and has nothing left to send. A test that wants a building site has to take this
            // back.
            building->hasStartedBuild = building->hasSentBuildComplete = true;
            building->buildCompletionTime = TimeWrapper::UtcNow().AddSeconds(-1);
        }
        // The view has to exist before it can be looked up and returned.
        RunFrames(2);
        return Registry().FindGridItemMB(item);
    }

    /// Takes no frame, so no answer comes between two of them.
    static void DropOn(const Handle<GridItemMB>& view, Point point) {
        // Calls the handlers for a held item being let go, with no finger involved. They get the
        // world position of the tile, as they would after a real drag.
        view->m_controller->OnTouchUpSlow.Raise(view, GridTileManager::PointToVec3(point));
    }

    static Names OpenItemNames() {
        Names names;
        for (const Ref<GridItem>& item : ItemsOn(Board::Items())) {
            if (!Board::IsLocked(item->MainGridTile())) {
                names.push_back(item->componentData->Name);
            }
        }
        // Sorting makes the comparison independent of where things lie. Duplicates stay in, so an
        // item lost or doubled shows up.
        std::ranges::sort(names);
        return names;
    }

    static void ExpectAViewForEachItem() {
        // The count finds views left without an item, the loop below finds items left without a
        // view; either check alone would miss the other case. Hidden views are counted as well.
        EXPECT_EQ(World::FindAll<GridItemMB>(Inactive::Include).size(), ItemsOn(Board::Items()).size());
        for (const Ref<GridItem>& item : ItemsOn(Board::Items())) {
            EXPECT_TRUE(Registry().FindGridItemMBOrDefault(item)) << item->ToString();
        }
    }

private:
    // Raised before use, so items put down by hand get 50,001, 50,002 and so on, and no two of
    // them share an id.
    int64_t m_lastId = 50'000;
};

TEST_F(BoardTouchTest, PointsSurviveTheTripThroughTheWorldAndFractionsAreCutOff) {
    // Negative points are included because cutting off fractions works differently below zero,
    // where a tiny rounding error could shift a point by one.
    for (int x = -40; x <= 40; ++x) {
        for (int y = -40; y <= 40; ++y) {
            ASSERT_EQ(GridTileManager::Vec3ToPoint(GridTileManager::PointToVec3({x, y})), Point(x, y));
        }
    }
    const Vector3 right = GridTileManager::PointToVec3({1, 0});
    const Vector3 up = GridTileManager::PointToVec3({0, 1});
    // Fractions are cut towards zero: 3.9 gives 3 and -0.9 gives 0, where rounding down would give
    // -1.
    EXPECT_EQ(GridTileManager::Vec3ToPoint(right * 3.9f - up * 0.9f), Point(3, 0));

    const GridTileManager& tiles = *Registry().m_gridTileManager;
    const Vector3 centre = GridTileManager::PointToVec3({16, 17});
    // Unlike Vec3ToPoint, this finds the tile whose middle is nearest: 16.49 still belongs to 16,
    // and 16.51 already to 17.
    EXPECT_EQ(tiles.GetTileAtPoint(centre + right * 0.49f)->m_gridTile->position, Point(16, 17));
    EXPECT_EQ(tiles.GetTileAtPoint(centre + right * 0.51f)->m_gridTile->position, Point(17, 17));
    EXPECT_FALSE(tiles.GetTileAtPoint(GridTileManager::PointToVec3({0, 0})));
}

TEST_F(BoardTouchTest, AShortPressIsATapAndALongOnePicksTheItemUp) {
    const Handle<GridItemMB> herb = Put("herb_m1", {16, 17});
    int taps = 0;
    herb->m_controller->OnTouchUpQuick.Add(herb.Get(), [&](Handle<GridItemMB>, Vector3) { ++taps; });

    Tap(Over({16, 17}));
    RunSeconds(0.3);
    EXPECT_EQ(taps, 1);

    Press(Over({16, 17}));
    // A hold this long already picks the item up, which shows in its scale of 1.3.
    RunSeconds(0.15);
    EXPECT_FLOAT_EQ(herb->GetTransform()->LocalScale().x, 1.3f);
    Lift(Over({16, 17}));
    RunSeconds(0.5);
    // Letting go after a hold is not a tap, so the count stays at 1. The item returns to its size
    // and to its own tile.
    EXPECT_EQ(taps, 1);
    EXPECT_FLOAT_EQ(herb->GetTransform()->LocalScale().x, 1);
    EXPECT_EQ(ItemAt({16, 17}), herb->m_gridItem);
}

// A butterfly in front takes a tap, and a hold, but a drag that starts there is the item's beneath it.
TEST_F(BoardTouchTest, ADragThatStartsUnderAButterflyMovesTheItemBeneath) {
    const Handle<GridItemMB> herb = Put("herb_m1", {16, 17});
    GridSaveData::Instance().butterflies->butterflies.push_back(
        MakeRef<Butterfly>(1, 0, std::vector<GridItemReward>(), TimeWrapper::UtcNow().AddMinutes(30)));
    // The butterfly was added to the save only; this call gives it a view that can be touched.
    World::Find<ButterflyManagerMB>()->CreateButterflyInstances();
    RunFrames();
    const Handle<ButterflyMB> butterfly = World::Find<ButterflyMB>();
    ASSERT_TRUE(butterfly);
    Transform& flight = *butterfly->GetTransform();
    const Vector3 overHerb = herb->GetTransform()->Position();
    // Moved over the herb in x and y alone. Its own depth is kept, so that it still lies in front.
    flight.SetPosition({overHerb.x, overHerb.y, flight.Position().z});
    // Makes sure that a touch here really meets the butterfly first; otherwise the drag below
    // would prove nothing.
    ASSERT_EQ(Collider::At(Over({16, 17}))->FindInParents<ButterflyMB>(), butterfly);

    Drag(Over({16, 17}), Over({18, 18}));
    Lift(Over({18, 18}));
    RunSeconds(0.5);
    EXPECT_EQ(ItemAt({18, 18}), herb->m_gridItem);
    EXPECT_FALSE(ItemAt({16, 17}));
}

TEST_F(BoardTouchTest, ASecondFingerDropsTheItemWhereItIsHeld) {
    const Handle<GridItemMB> herb = Put("herb_m1", {16, 17});
    Drag(Over({16, 17}), Over({18, 17}));
    // The first finger is still down on 18,17 when the second touches elsewhere. The item must
    // land under the first finger, without a lift and not at 14,16.
    Press(Over({14, 16}), 1);
    RunFrames(2);
    EXPECT_EQ(ItemAt({18, 17}), herb->m_gridItem);
}

TEST_F(BoardTouchTest, ATutorialAllowsMovesButNoPushingAside) {
    Put("herb_m1", {14, 17});
    Put("herb_m1", {15, 17});
    const Handle<GridItemMB> herb = Put("herb_m1", {16, 17});
    const Handle<GridItemMB> iron = Put("iron_m1", {18, 17});
    const Ref<MergeMapTutorial> tutorial = MakeRef<MergeMapTutorial>();
    tutorial->m_id = "touch";
    MergeMapTutorialStep& step = tutorial->m_steps.emplace_back();
    // All five tiles belong to the step, so a refusal at 18,17 is due to the iron lying there and
    // not to a closed tile.
    step.m_tiles = {{.m_point = {16, 17}, .m_isObjectiveTile = true},
                    {.m_point = {17, 17}, .m_unlocked = true},
                    {.m_point = {18, 17}, .m_unlocked = true},
                    {.m_point = {15, 17}, .m_unlocked = true},
                    {.m_point = {14, 17}, .m_unlocked = true}};
    MergeMapTutorialManager::Instance()->StartTutorial(tutorial, true);
    RunFrames(2);
    ASSERT_TRUE(MergeMapTutorialManager::HasActiveTutorial());
    // On an open board the iron could be pushed aside to make room. Here it must keep its tile,
    // while the drop on the empty 17,17 goes through.
    DropOn(herb, {18, 17});
    EXPECT_EQ(ItemAt({18, 17}), iron->m_gridItem);
    DropOn(herb, {17, 17});
    EXPECT_EQ(ItemAt({17, 17}), herb->m_gridItem);
}

TEST_F(BoardTouchTest, ADropOnAMergeThatIsStillOutstandingGoesBack) {
    Put("herb_m1", {15, 17});
    Put("herb_m1", {16, 17});
    const Handle<GridItemMB> third = Put("herb_m1", {18, 17});
    const Handle<GridItemMB> fourth = Put("herb_m1", {18, 19});
    DropOn(third, {16, 17});
    // The third herb has just started a merge that includes the one at 15,17, and no answer has
    // come yet. The fourth must not join or disturb it, so it returns to 18,19.
    DropOn(fourth, {15, 17});
    RunSeconds(1);
    EXPECT_EQ(ItemAt({16, 17})->componentData->Name, "herb_m2");
    EXPECT_EQ(ItemAt({18, 19}), fourth->m_gridItem);
    ExpectAViewForEachItem();
}

TEST_F(BoardTouchTest, NoDropAroundAnOutstandingMergeLosesAnItem) {
    // The first four points are empty tiles near the merge; the last holds the paper, so the iron
    // meets an occupied tile there.
    for (const Point point : {Point(17, 17), Point(15, 17), Point(16, 18), Point(17, 18), Point(18, 17)}) {
        SCOPED_TRACE(Format("Dropped on {0}", point));
        ClearOpenTiles();
        for (const Point herb : {Point(16, 17), Point(16, 16), Point(16, 15)}) {
            Put("herb_m1", herb);
        }
        Put("paper_m1", {18, 17});
        const Handle<GridItemMB> fourth = Put("herb_m1", {18, 19});
        const Handle<GridItemMB> iron = Put("iron_m1", {14, 18});
        // The fourth herb starts a merge with the three in the column, and the iron is dropped
        // before that merge is answered.
        DropOn(fourth, {16, 17});
        DropOn(iron, point);
        RunSeconds(1);
        // Four herbs give one herb_m2 with one herb_m1 left over. Iron and paper must both still
        // be there, wherever they have ended up.
        EXPECT_EQ(OpenItemNames(), Names({"herb_m1", "herb_m2", "iron_m1", "paper_m1"}));
        ExpectAViewForEachItem();
    }
}

TEST_F(BoardTouchTest, AMergeWaitsForTheItemThatWillJoinItsChain) {
    Put("herb_m1", {15, 17});
    Put("herb_m1", {16, 17});
    Put("herb_m2", {17, 17});
    Put("herb_m2", {18, 17});
    const Handle<GridItemMB> seedling = Put("herb_m1", {14, 18});
    const Handle<GridItemMB> sprig = Put("herb_m2", {18, 19});
    // This drop will turn three herb_m1 into a herb_m2 beside the two already lying at 17,17 and
    // 18,17.
    DropOn(seedling, {16, 17});
    DropOn(sprig, {18, 17});
    RunSeconds(1);
    // The second drop had three herb_m2 together, but a fourth was on its way from the first
    // merge. So it does not merge yet, and four single ones remain.
    EXPECT_EQ(OpenItemNames(), Names(4, "herb_m2"));

    DropOn(sprig, {18, 17});
    RunSeconds(1);
    // Repeated with the new item in place, the drop merges: four herb_m2 become one herb_m3 and
    // one is left over.
    EXPECT_EQ(OpenItemNames(), Names({"herb_m2", "herb_m3"}));
    ExpectAViewForEachItem();
}

TEST_F(BoardTouchTest, AnItemThatLeavesTheBoardWhileHeldLeavesNoHighlightBehind) {
    const Handle<GridItemMB> partner = Put("herb_m1", {15, 17});
    Put("herb_m1", {16, 17});
    const Handle<GridItemMB> held = Put("herb_m1", {18, 17});
    Drag(Over({18, 17}), Over({16, 17}));
    RunSeconds(0.2);
    // The highlight shifts the picture of a partner towards the merge while its view stays on the
    // tile. The distance between the two therefore shows whether the highlight is on.
    const Handle<Transform> picture = partner->GetSpriteRenderer()->GetTransform();
    ASSERT_GT(picture->Position().x, partner->GetTransform()->Position().x);

    // Removes the item while the finger still holds it. The partner's picture must return to its
    // place without waiting for the finger to be lifted.
    Shovel::Remove(*held);
    RunSeconds(0.7);
    EXPECT_FLOAT_EQ(picture->Position().x, partner->GetTransform()->Position().x);
    // The finger now holds nothing, so lifting it must neither merge nor move the two herbs that
    // are left.
    Lift(Over({16, 17}));
    RunSeconds(0.5);
    EXPECT_EQ(OpenItemNames(), Names(2, "herb_m1"));
}

TEST_F(BoardTouchTest, QuickDropsThatFillAFoundationRaiseOneMansion) {
    Put("cottage_foundation", {15, 14});
    const GridItemMBList houses{Put("cottage_3", {14, 18}), Put("cottage_3", {16, 18}), Put("cottage_3", {18, 18}),
                                Put("cottage_3", {19, 16})};
    // Three houses fill the foundation. All four drops are made before the first answer, so the
    // last house is one too many and must be back at 19,16 in the end.
    for (const Handle<GridItemMB>& house : houses) {
        DropOn(house, {15, 14});
    }
    RunSeconds(1);
    EXPECT_TRUE(Is<Mansion>(ItemAt({15, 14})));
    EXPECT_EQ(ItemAt({19, 16}), houses.back()->m_gridItem);
    ExpectAViewForEachItem();
}

TEST_F(BoardTouchTest, AFoundationWithoutItsAssetIsExplainedByItsHeadlineAlone) {
    const Handle<GridItemMB> view = Put("cottage_foundation", {15, 14});
    const FoundationData& design = *Cast<FoundationData>(view->m_gridItem->componentData);
    const Ptr<const IGridItemScriptable> asset = GridItemScriptable::Instances[design];
    const Ptr<const FoundationScriptable> foundationAsset = FoundationScriptable::Instances[design];
    // These tables are shared beyond this test, so the entries are held in locals and put back
    // afterwards.
    GridItemScriptable::Instances.Remove(design);
    FoundationScriptable::Instances.Remove(design);

    Tap(Over({15, 14}));
    RunSeconds(1);
    // Put back before the first ASSERT, because a failed one leaves the test at once and later
    // tests would then run without the entries.
    GridItemScriptable::Instances.Add(design, asset);
    FoundationScriptable::Instances.Add(design, foundationAsset);
    ASSERT_TRUE(WindowManager::GetExistingWindow<MansionInfoPopup>(true));
    EXPECT_TRUE(Shows(LocalizationExtensions::GetLocalizedMergeType(design)));
    EXPECT_FALSE(Shows(Localization::GetString("MergeMap", "mansionInfo_3")));
    EXPECT_THAT(TakeExceptions(), testing::IsEmpty());
}

TEST_F(BoardTouchTest, QuickDropsThatTopAMansionTurnTheRestToGoldOnce) {
    const Ref<Mansion> mansion = Cast<Mansion>(Put("cottage_manor", {15, 14})->m_gridItem);
    const Handle<GridItemMB> first = Put("timber_1", {14, 18});
    const Handle<GridItemMB> second = Put("timber_1", {16, 18});
    Put("timber_1", {18, 18});
    mansion->currentLevel = mansion->MaxLevels() - 1;
    // Two drops short of the top: if a level needed 100 points and one timber gave 10, the mansion
    // would start at 80 and the second drop would bring it to 100.
    mansion->currentPoints =
        ToInt(mansion->XpNeededToLevelup()) - 2 * Cast<IXpGivingItem>(first->m_gridItem)->XpValue();

    DropOn(first, {15, 14});
    DropOn(second, {15, 14});
    RunSeconds(1);
    EXPECT_EQ(mansion->currentLevel, mansion->MaxLevels());
    // The third timber was never dropped. With the mansion at its highest level, it is turned to
    // gold where it lies.
    EXPECT_EQ(ItemAt({18, 18})->MergeType(), "gold");
    ExpectAViewForEachItem();
}

TEST_F(BoardTouchTest, AnswersThatComeAfterTheBoardWasLeftStillReachTheSave) {
    Put("herb_m1", {15, 19});
    Put("herb_m1", {16, 19});
    const Handle<GridItemMB> herb = Put("herb_m1", {18, 19});
    // One house short of full, so the single drop below completes it.
    Cast<Foundation>(Put("cottage_foundation", {15, 14})->m_gridItem)->itemsPlaced = 2;
    const Handle<GridItemMB> house = Put("cottage_3", {14, 18});
    const Ref<House> site = Cast<House>(Put("cottage_2", {18, 16})->m_gridItem);
    // Takes back part of what Put did: the house is a building site again, with a minute to go,
    // for the worker to finish.
    site->buildCompletionTime = TimeWrapper::UtcNow().AddSeconds(60);
    site->hasSentBuildComplete = false;
    const Handle<GridItemMB> worker = Put("instantworker_2", {19, 17});
    GridItemBubble::AddTo(GridSaveData::Instance().bubbles, {GridItemData::instances["iron_m2"]});
    RunFrames(2);

    // Merge, foundation, worker and bubble are all set off without a frame in between, so all four
    // are still waiting for their answers when the scene changes.
    DropOn(herb, {16, 19});
    DropOn(house, {15, 14});
    DropOn(worker, {18, 16});
    World::Find<GridItemBubbleMB>()->Click();
    // Confirms that the merge has not been answered yet; otherwise the answers would not come
    // after the board is gone.
    ASSERT_EQ(ItemAt({16, 19})->componentData->Name, "herb_m1");
    AddTemplate("Elsewhere", "<Scene/>");
    Scenes::Open("Elsewhere");
    RunSeconds(1);
    // All four have reached the save without a view to show them: the herbs are merged, the manor
    // stands, the house is finished and the iron is out of its bubble.
    EXPECT_EQ(OpenItemNames(), Names({"cottage_2", "cottage_manor", "herb_m2", "instantworker_2", "iron_m2"}));
    EXPECT_TRUE(site->Built());

    // Returning builds the views from the save alone, and they must match the items that changed
    // in the meantime.
    SceneLoader::LoadScene(AssetReference(SceneLoader::MERGEMAP_SCENE));
    RunUntil(GridItemManager::CanAddGridItems);
    ExpectAViewForEachItem();
}

TEST_F(BoardTouchTest, TheShovelLeavesAnItemOnABlockedTileInSight) {
    const Handle<GridItemMB> herb = Put("herb_m1", {16, 17});
    // Blocked only after the herb was put down, so the shovel finds an item on a tile it may not
    // clear. Neither the item nor its view may go.
    GridSaveData::Instance().blockedTiles.insert(GridTile::GetTile(16, 17));
    Shovel::Remove(*herb);
    RunFrames(3);
    ASSERT_TRUE(herb);
    EXPECT_EQ(ItemAt({16, 17}), herb->m_gridItem);
}

TEST_F(BoardTouchTest, TheShovelGreysWhatItCannotTakeAndBackPutsItDownOnlyWithNothingInFront) {
    const Handle<GridItemMB> herb = Put("herb_m1", {16, 17});
    const Handle<GridItemMB> gold = Put("gold_1", {18, 17});
    const auto greyed = [](const Handle<GridItemMB>& view) {
        return view->GetSpriteRenderer()->SharedMaterial() == Registry().m_desaturateMaterial;
    };
    // The shovel's panel is inactive until it is shown, so the search has to include inactive
    // objects.
    const Handle<DeleteGridItemUI> shovel = World::Find<DeleteGridItemUI>(Inactive::Include);
    shovel->Show();
    EXPECT_TRUE(greyed(gold));
    EXPECT_FALSE(greyed(herb));

    WindowManager::Show<DialogWindow>([](DialogWindow& dialog) { dialog.Setup("Mind the cat.", ""); });
    RunSeconds(0.3);
    AwaitInput();
    // With a dialog in front, Back closes the dialog alone and the shovel stays in hand. The
    // second press, with no window left, puts it down and gives the gold its own material back.
    PressKey(HostKey::Back);
    RunSeconds(0.3);
    ASSERT_FALSE(WindowManager::IsShowing());
    EXPECT_TRUE(StateManager::HasState(CustomStates::MERGE_DELETE_MODE)) << "the key was the window's";

    AwaitInput();
    PressKey(HostKey::Back);
    RunSeconds(0.3);
    EXPECT_FALSE(StateManager::HasState(CustomStates::MERGE_DELETE_MODE));
    EXPECT_FALSE(greyed(gold));
}

TEST_F(BoardTouchTest, ACollectBubbleShowsAMaterialThatWaitsTwiceOrElseTheLastThingThatWaits) {
    const auto designs = [](const Names& names) {
        GridItemDataList list;
        for (const std::string& name : names) {
            list.push_back(GridItemData::instances[name]);
        }
        return list;
    };
    const auto iconOf = [](const std::string& name) { return Board::IconOf(*GridItemData::instances[name]); };
    const Handle<GridItemMB> herb = Put("herb_m1", {16, 17});
    // With nothing waiting there is no picture at all.
    EXPECT_FALSE(herb->GetUICollectNotifSprite());

    struct Case {
        Names waiting;
        std::string shown;
    };
    // A material that waits twice wins over whatever comes last. In the final case two are
    // doubled: iron_c1 is shown, though the pair of herb_c1 is complete sooner and gold_1 stands
    // at the end.
    for (const auto& [waiting, shown] :
         {Case{{"iron_m1", "herb_c1", "herb_c1"}, "herb_c1"}, Case{{"herb_c1", "iron_m1"}, "iron_m1"},
          Case{{"herb_c1", "iron_c1", "iron_c1"}, "iron_c1"}, Case{{"gold_1", "gold_1"}, "gold_1"},
          Case{{"iron_c1", "herb_c1", "herb_c1", "iron_c1", "gold_1"}, "iron_c1"}}) {
        SCOPED_TRACE(Join(waiting, " "));
        herb->m_gridItem->unspawnedItems = designs(waiting);
        EXPECT_EQ(herb->GetUICollectNotifSprite(), iconOf(shown));
    }

    // On its last charge a producer shows what it turns into, but a farm shows what it still has.
    const Handle<GridItemMB> grove = Put("grove_3", {18, 15});
    const Ref<Scrapyard> scrapyard = Cast<Scrapyard>(grove->m_gridItem);
    scrapyard->unspawnedItems = designs({"herb_c1", "herb_c1"});
    scrapyard->harvestStep = scrapyard->MaxHarvestSteps();
    // The next stage is shown although two herb_c1 are waiting, which would decide the picture on
    // an earlier charge.
    EXPECT_EQ(grove->GetUICollectNotifSprite(), iconOf("grove_2"));
    const Handle<GridItemMB> field = Put("herb_farm_1", {14, 18});
    const Ref<ProductionFarm> farm = Cast<ProductionFarm>(field->m_gridItem);
    farm->unspawnedItems = designs({"iron_m1"});
    farm->harvestStep = farm->MaxHarvestSteps();
    EXPECT_EQ(field->GetUICollectNotifSprite(), iconOf("iron_m1"));
}

TEST_F(BoardTouchTest, HintsPreferTheHighestRankTheLongestChainAndTheShortestDrag) {
    Put("herb_m1", {13, 17});
    const Handle<GridItemMB> inner = Put("herb_m1", {14, 17});
    const Handle<GridItemMB> near = Put("herb_m1", {16, 17});
    const Handle<GridItemMB> far = Put("herb_m1", {20, 19});
    // Two herbs lie side by side, so either of the others makes a chain of three. The one at 16,17
    // is two tiles from the inner herb, the one at 20,19 much farther, so the nearer is the one to
    // drag.
    const MergeHint hint = GridItemManager::GetBestMergeOfItem("herb_m1");
    EXPECT_EQ(hint.dragged, near);
    EXPECT_EQ(hint.target, inner);
    EXPECT_EQ(hint.chain.size(), 3);
    // Naming an item makes it the one to be dragged, even though another has the shorter way.
    EXPECT_EQ(GridItemManager::GetBestMergeOfItem("herb_m1", far).dragged, far);

    const Handle<GridItemMB> higher = Put("herb_m2", {15, 19});
    Put("herb_m2", {16, 19});
    // Two herb_m2 are not enough for a merge. Once a third lies on the board, the higher rank is
    // preferred to the herb_m1 merge, which is still possible.
    EXPECT_FALSE(GridItemManager::GetBestMergeOfType(higher->m_gridItem->MergeType(), higher));
    const Handle<GridItemMB> last = Put("herb_m2", {18, 15});
    EXPECT_EQ(GridItemManager::GetBestMergeOfType(higher->m_gridItem->MergeType()).dragged, last);
    // One merge for each rank, herb_m1 and herb_m2. Locking the third herb_m2 takes the second of
    // these away again.
    EXPECT_EQ(GridItemManager::GetAllAvailableMerges("").size(), 2);

    last->SetIsLocked(true);
    EXPECT_EQ(GridItemManager::GetAllAvailableMerges("").size(), 1);
}

TEST_F(BoardTouchTest, NewBubblesBelongToTheScreensMiddleButHideNeitherItemsNorEachOther) {
    const Vector3 middle = Registry().m_gridTileManager->GetCenterHitPoint().value();
    const Point point = Registry().m_gridTileManager->GetTileAtPoint(middle)->m_gridTile->position;
    // Put exactly where the new bubbles belong, so that they would cover it if they simply
    // appeared there.
    const Handle<GridItemMB> herb = Put("herb_m1", point);
    for (int count = 0; count < 5; ++count) {
        GridItemBubble::AddTo(GridSaveData::Instance().bubbles, {GridItemData::instances["gold_1"]});
    }
    RunSeconds(1);

    const auto touchedAt = [](Vector3 position) { return Collider::At(Camera::Main()->WorldToScreen(position)); };
    EXPECT_EQ(touchedAt(herb->GetTransform()->Position())->FindInParents<GridItemMB>(), herb);
    const auto bubbles = World::FindAll<GridItemBubbleMB>();
    ASSERT_EQ(bubbles.size(), 5);
    for (const Handle<GridItemBubbleMB>& bubble : bubbles) {
        // All five keep the middle as their position, but each hovers at a spot of its own, where
        // a touch must find that bubble and no other.
        EXPECT_EQ(bubble->m_itemBubble->position, GridTileManager::Vec3ToPoint(middle));
        EXPECT_EQ(touchedAt(bubble->HoverPosition())->FindInParents<GridItemBubbleMB>(), bubble);
    }
}

TEST_F(BoardTouchTest, ABubbleKeepsItsPlaceOverRestartsAndThoseOfBurstOnesAreForgotten) {
    GridItemBubble::AddTo(GridSaveData::Instance().bubbles, {GridItemData::instances["gold_1"]});
    const int id = GridSaveData::Instance().bubbles.back()->BubbleId;
    // One position belongs to the new bubble. The other is for 99, which stands for a bubble that
    // no longer exists.
    SaveManager::ClientSaveInstance().m_bubblePositions = {{id, {19, 13}}, {99, {1, 1}}};

    RestartGame();
    // Taken after the restart, so that it refers to the client save the restarted game is using.
    const auto& positions = SaveManager::ClientSaveInstance().m_bubblePositions;
    EXPECT_EQ(positions.At(id), Point(19, 13));
    EXPECT_FALSE(positions.contains(99));
}

} // namespace
} // namespace Velmor
