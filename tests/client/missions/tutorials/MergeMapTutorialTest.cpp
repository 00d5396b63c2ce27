/*
 * Drives the merge board's tutorial in a running game and checks what it leaves behind in the
 * saves and in the global input block. The playing tests share one rhythm: start the game, wait
 * until a step is ready, act on it by pointer, then wait for the next index. A step's tile flags
 * serve twice, to aim the pointer and to work out where the guiding hand should be. Other tests
 * leave the board under a running tutorial or queue one where there is no board, and the last
 * hands items straight to the step check.
 */
#include "client/frame/input/EventSystemController.h"
#include "client/frame/scenes/SceneLoader.h"
#include "client/merge/grid/Board.h"
#include "client/merge/grid/GridItemManager.h"
#include "client/merge/grid/GridTileManager.h"
#include "client/missions/guide/MergeHint.h"
#include "client/missions/guide/MissionGuideManager.h"
#include "client/missions/tutorials/MergeMapTutorial.h"
#include "client/missions/tutorials/MergeMapTutorialManager.h"
#include "client/ui/pointer/OnMouseBehaviour.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Text.h"
#include "engine/data/board/items/GridItemData.h"
#include "engine/save/GridSaveData.h"
#include "engine/save/TutorialSaveData.h"
#include "engine/state/board/items/GridItem.h"
#include "platform/scene/SceneObject.h"
#include "platform/world/Camera.h"
#include "tests/support/client/GameTest.h"

namespace Velmor {
namespace {

Vector2 Over(Point point) {
    return Camera::Main()->WorldToScreen(GridTileManager::PointToVec3(point));
}

// The member pointer lets one search serve both the objective and the target flag. The result
// points into the step's own tile list, so it lives no longer than the step, and it is null when
// no tile carries the flag. With several flagged tiles the first wins.
const TutorialTile* TileWith(const MergeMapTutorialStep& step, bool TutorialTile::* flag) {
    const auto tile = std::ranges::find_if(step.m_tiles, [flag](const TutorialTile& entry) { return entry.*flag; });
    return tile == step.m_tiles.end() ? nullptr : &*tile;
}

/// A new player's game with its board tutorial on.
class MergeMapTutorialTest : public GameTest {
protected:
    MergeMapTutorialTest() { tutorials = true; }

    static MergeMapTutorialManager& Manager() { return *MergeMapTutorialManager::Instance(); }
    static const MergeMapTutorial& Shipped() { return *MergeMapTutorial::All().at(0); }

    /// Until the step waits for the player, with its hand showing.
    void AwaitStep(int index) {
        // The active check stands first because Manager() dereferences the instance, and
        // short-circuiting keeps that from happening while no tutorial runs. The event system
        // being off is part of the sign that a step is ready.
        RunUntil([index] {
            return MergeMapTutorialManager::HasActiveTutorial() && Manager().StepIndex() == index &&
                   Manager().m_mergeHint->IsHandShown() && !EventSystemController::EventSystemIsEnabled();
        });
        RunSeconds(1);
    }

    /// The hand is on the objective, or on its way from there to the target.
    static void ExpectTheHandOnTheStep(const MergeMapTutorialStep& step) {
        const auto at = [](const TutorialTile* tile) {
            return Vector2(GridItemManager::Instance()->GetGridItemPos(GridTile::GetTile(tile->m_point)));
        };
        const Vector2 hand(Manager().m_mergeHint->GetTransform()->Position());
        // A step without an objective tile would be dereferenced here as null, so callers must
        // pass steps that have one. A missing target is handled below.
        const Vector2 from = at(TileWith(step, &TutorialTile::m_isObjectiveTile));
        const TutorialTile* target = TileWith(step, &TutorialTile::m_isTargetTile);
        const Vector2 to = target ? at(target) : from;
        const Vector2 way = to - from;
        // Projects the hand onto the line from objective to target and clamps it to the stretch
        // between them. With from (0,0), to (4,0) and the hand at (1,0.2), along is 4/16 = 0.25,
        // the nearest point is (1,0) and the distance 0.2 passes. A hand at (5,0) is measured from
        // (4,0) and fails. Without a target the way has no length, and the check avoids dividing
        // by zero.
        const float along =
            glm::dot(way, way) > 0 ? std::clamp(glm::dot(hand - from, way) / glm::dot(way, way), 0.f, 1.f) : 0.f;
        EXPECT_LT(glm::distance(hand, from + way * along), 0.3f)
            << "hand " << hand.x << "," << hand.y << " objective " << from.x << "," << from.y;
    }

    /// What a player does for the step, by pointer, at the tiles that the step names.
    void Play(const MergeMapTutorialStep& step) {
        const TutorialTile* objective = TileWith(step, &TutorialTile::m_isObjectiveTile);
        // A fatal assertion leaves just this helper, not the test that called it, but it does stop
        // the null objective from being used below.
        ASSERT_TRUE(objective);
        const TutorialTile* target = TileWith(step, &TutorialTile::m_isTargetTile);
        // The target flag picks the gesture: with one the item is dragged there, without one the
        // objective is tapped.
        if (target) {
            // Held long enough to pick the item up, as a finger would.
            Press(Over(objective->m_point));
            RunSeconds(0.3);
            MoveTo(Over(target->m_point));
            RunSeconds(0.3);
            Lift(Over(target->m_point));
        } else {
            Tap(Over(objective->m_point));
        }
        RunSeconds(1);
    }
};

TEST_F(MergeMapTutorialTest, EveryShippedStepFindsItsItemsOnTheStarterBoardAndIsPlayedByPointer) {
    StartGame();
    const MergeMapTutorial& tutorial = Shipped();
    for (int i = 0; i < std::ssize(tutorial.m_steps); ++i) {
        SCOPED_TRACE(Format("step {0}", i));
        // Waits for this exact index, so a tutorial that jumped past the step does not satisfy it.
        AwaitStep(i);
        // A step whose items are missing is passed over with an error, so none may have been logged.
        ASSERT_EQ(Join(complaints, "\n"), "");
        // Only the step's tiles take input.
        EXPECT_FALSE(GridSaveData::Instance().tutorialBlockedTiles.empty());
        ExpectTheHandOnTheStep(tutorial.m_steps[i]);
        Play(tutorial.m_steps[i]);
    }
    // The end has to undo what the steps set up, hence the checks on closed tiles, blocked pointer
    // and tutorial elements once nothing is active.
    RunUntil([] { return !MergeMapTutorialManager::HasActiveTutorial(); });
    EXPECT_TRUE(TutorialSaveData::Instance().HasCompletedTutorial(tutorial.m_id));
    EXPECT_TRUE(GridSaveData::Instance().tutorialBlockedTiles.empty());
    EXPECT_FALSE(OnMouseBehaviour::BlockAllMouseBehaviours());
    EXPECT_FALSE(Manager().m_elements->IsActiveSelf());
    EXPECT_EQ(Join(complaints, "\n"), "");
}

TEST_F(MergeMapTutorialTest, AGameQuitMidwayResumesAtTheFirstUnfinishedStep) {
    StartGame();
    AwaitStep(0);
    Play(Shipped().m_steps[0]);
    // Reaching step 1 proves that step 0 was finished before the game is restarted.
    AwaitStep(1);
    RestartGame();
    AwaitStep(1);
    // The save holds the last finished step, not the one under way: 0 here while the manager
    // stands at step 1.
    EXPECT_EQ(TutorialSaveData::Instance().CurrentTutorialStep(Shipped().m_id), 0);
    EXPECT_EQ(Join(complaints, "\n"), "");
}

TEST_F(MergeMapTutorialTest, ASecondMergeDuringTheWaitEndsNoFurtherStep) {
    StartGame();
    const std::vector<MergeMapTutorialStep>& steps = Shipped().m_steps;
    const auto merge = std::ranges::find(steps, MergeTutorialType::MergeItem, &MergeMapTutorialStep::m_goalType);
    // When no step asks for a merge, find returns the end and this equals the number of steps, so
    // the assertion below fails as well. It also demands a step after the merge, since that is the
    // one at risk of being ended early.
    const int mergeStep = static_cast<int>(merge - steps.begin());
    ASSERT_LT(mergeStep + 1, std::ssize(steps));
    // The earlier steps are played before the echo is installed, so their events are not doubled.
    for (int i = 0; i < mergeStep; ++i) {
        AwaitStep(i);
        Play(steps[i]);
    }
    AwaitStep(mergeStep);
    // Every merge is told twice: the second comes while the tutorial waits to start the next step.
    const Handle<SceneObject> echo = SceneObject::Create("Echo");
    bool echoing = false;
    GridItem::OnGridItemsMerged.Add(echo.Get(), [&](const GridItemList& spawned, Ptr<const GridTile> centre) {
        // The flag is raised before the event is sent again, so the nested call finds it set and
        // stops; otherwise the listener would call itself without end. It is not lowered again, so
        // one merge is echoed.
        if (!std::exchange(echoing, true)) {
            GridItem::InvokeGridItemsMerged(spawned, centre);
        }
    });
    Play(steps[mergeStep]);
    AwaitStep(mergeStep + 1);
    // Had the repeated event counted for the following step, the saved index would have moved on
    // to mergeStep + 1.
    EXPECT_EQ(TutorialSaveData::Instance().CurrentTutorialStep(Shipped().m_id), mergeStep);
    EXPECT_EQ(Join(complaints, "\n"), "");
    echo->Destroy();
}

TEST_F(MergeMapTutorialTest, LeavingTheBoardMidStepLeavesNoTileClosedAndNothingBlocked) {
    StartGame();
    AwaitStep(0);
    // Tiles must be closed at this point, or finding none closed after the scene change would
    // prove nothing.
    ASSERT_FALSE(GridSaveData::Instance().tutorialBlockedTiles.empty());
    // As while a tutorial start waits in the queue, which the change of scene drops.
    OnMouseBehaviour::SetBlockAllMouseBehaviours(true);
    SceneLoader::LoadScene(AssetReference(SceneLoader::SHOP_SCENE));
    // The manager's instance goes away with the board, so its absence shows that the old scene is
    // really gone.
    RunUntil([] { return !MergeMapTutorialManager::Instance() && !SceneLoader::IsShowing(); }, 30);
    EXPECT_TRUE(GridSaveData::Instance().tutorialBlockedTiles.empty());
    EXPECT_FALSE(OnMouseBehaviour::BlockAllMouseBehaviours());
}

TEST_F(MergeMapTutorialTest, AStartQueuedOffTheBoardGivesThePointerBackAndHoldsNoQueue) {
    StartGame();
    SceneLoader::LoadScene(AssetReference(SceneLoader::SHOP_SCENE));
    RunUntil([] { return !MergeMapTutorialManager::Instance() && !SceneLoader::IsShowing(); }, 30);
    RunSeconds(1);
    const Ref<MergeMapTutorial> tutorial = MakeRef<MergeMapTutorial>();
    tutorial->m_id = "off_the_board";
    const Ref<MissionGuideElement> element = MakeRef<MissionGuideElement>();
    element->m_guideType = GuideType::MergeMapTutorial;
    element->m_mergeTutorial = tutorial;
    element->ActivateGuideElement();
    bool after = false;
    // Queued behind the tutorial's start, so it runs only if that start lets go of the queue even
    // with no board to play on.
    WindowManager::QueueAction([&after] { after = true; }, "After");
    RunUntil([&after] { return after; }, 5);
    EXPECT_FALSE(OnMouseBehaviour::BlockAllMouseBehaviours());
    // A start that could not happen must not be recorded as a finished tutorial.
    EXPECT_FALSE(TutorialSaveData::Instance().HasCompletedTutorial("off_the_board"));
}

/// Merge steps want three of one kind and rank, or two and a crystal, and one of them the player's to move.
TEST_F(MergeMapTutorialTest, TheStepCheckWantsEnoughToMerge) {
    StartGame();
    // The cases pass these items to the check directly, so they can share one tile and no tutorial
    // has to be running.
    const auto make = [](const char* name) {
        const Ptr<const GridItemData> design = GridItemData::instances[name];
        return design->InstantiateNew(Board::Items(), {GridTile::GetTile(16, 17)}, Board::Missions(), nullptr);
    };
    using Items = std::vector<MergeMapTutorial::StepItem>;
    const Ref<GridItem> herb1 = make("herb_m1"), herb2 = make("herb_m1"), herb3 = make("herb_m1");
    const Ref<GridItem> bud = make("herb_m2"), crystal = make("magiccrystal_1"), chest = make("worldchest_1");
    // The flag beside each item says whether the player can move it. The two cases of three equal
    // herbs differ in nothing else, and the one with no movable herb must fail. A crystal can
    // replace the third herb, while a bud of another rank cannot.
    const struct {
        const char* what;
        MergeTutorialType goal;
        Items items;
        bool passes;
    } cases[] = {
        {"nothing", MergeTutorialType::MergeItem, {}, false},
        {"two of a kind", MergeTutorialType::MergeItem, {{herb1, true}, {herb2, false}}, false},
        {"three of a kind", MergeTutorialType::MergeItem, {{herb1, true}, {herb2, false}, {herb3, false}}, true},
        {"three, none to move", MergeTutorialType::MergeItem, {{herb1, false}, {herb2, false}, {herb3, false}}, false},
        {"three of two ranks", MergeTutorialType::MergeItem, {{herb1, true}, {herb2, false}, {bud, false}}, false},
        {"two and a crystal", MergeTutorialType::MergeItem, {{herb1, true}, {herb2, false}, {crystal, false}}, true},
        {"a chest to open", MergeTutorialType::OpenChest, {{chest, true}}, true},
        {"no chest to open", MergeTutorialType::OpenChest, {{herb1, true}}, false},
        {"a house with no foundation", MergeTutorialType::AddHouseToFoundation, {{herb1, true}}, false},
    };
    for (const auto& entry : cases) {
        // An empty result means that the check has no objection, so emptiness is compared with the
        // expected pass.
        EXPECT_EQ(MergeMapTutorial::CheckStep(entry.goal, entry.items, 3).empty(), entry.passes) << entry.what;
    }
}

} // namespace
} // namespace Velmor
