#pragma once

#include <vector>

#include "client/frame/state/StateBehaviour.h"
#include "core/Event.h"
#include "core/OrderedMap.h"
#include "engine/data/board/grid/GridTile.h"
#include "platform/scene/PerRun.h"
#include "platform/scene/Routine.h"

namespace Velmor {

class Foundation;
class GridCollectableData;
class GridItemMB;
class GridItemManager;
class GridTileManager;
class Harvestable;
class InstantWorker;
class Label;
class MergeMapTutorial;
class ProductionFarm;
class SortGroup;
class SpriteMask;
class SpriteRenderer;
struct MergeMapTutorialStep;
enum class MergeTutorialType;
class ChestData;
class FinalTrustCharacterComponentData;

namespace Tutorial {
class MergeHint;
}

/// Leads a new player across the board, one step at a time: the step's tiles stay lit, only its items take input, a
/// hand shows what to do, and the step ends when the board reports the matching event. Each finished step is saved, so
/// a tutorial that was cut short resumes at its first unfinished step.
class MergeMapTutorialManager final : public StateBehaviour {
public:
    static void Describe(Type<MergeMapTutorialManager>& type);

    /// None outside the board.
    static const Handle<MergeMapTutorialManager>& Instance() { return *s_instance; }
    /// From the start of a tutorial to its end, the waits between steps included.
    static bool HasActiveTutorial();

    /// A refused start is logged and reported as finished. Either way the board takes the pointer again.
    void StartTutorial(Ptr<const MergeMapTutorial> tutorial, bool runNoMatterWhat);
    const MergeMapTutorialStep* CurrentStep() const;
    int StepIndex() const { return m_stepIndex; }

    using TutorialFinishDelegate = Event<>;

    /// Once for every tutorial that ends, and once for every refused start.
    static inline PerRun<TutorialFinishDelegate> OnTutorialFinished;

    Handle<GridTileManager> m_gridTileManager;
    Handle<GridItemManager> m_gridItemManager;
    Handle<SceneObject> m_elements;
    Handle<SpriteRenderer> m_fadeSpriteRenderer;
    Handle<SortGroup> m_gridItemSortingGroup;
    Handle<Label> m_helpText;
    Handle<SpriteMask> m_tileSpriteMaskTemplate;
    Handle<Tutorial::MergeHint> m_mergeHint;
    float m_cameraOrtho = 4;
    float m_cameraSpeed = 2;

private:
    using TileSet = OrderedSet<Ptr<const GridTile>>;

    /// The views of a step, and among them the one to act on and the one to act on it with.
    struct StepItems {
        std::vector<Handle<GridItemMB>> items;
        Handle<GridItemMB> objective;
        Handle<GridItemMB> target;
    };

    void OnWake() override;
    void OnDestroy() override;

    void BeginTutorial(Ptr<const MergeMapTutorial> tutorial);
    Routine RunStep(int index);
    /// The views of the step's items; decides the objective and the target, and places the hand.
    std::vector<Handle<GridItemMB>> SetupStep(const MergeMapTutorialStep& step);
    /// The view on the tile where the last step's merge ended, which the next step goes on from; it is asked once.
    Handle<GridItemMB> TakeLastMergeItem();
    /// Shows the step's tiles through the mask, and returns those that the player may not touch.
    TileSet MaskStepTiles(const MergeMapTutorialStep& step);
    /// Lifts the step's items over the mask, and opens the tiles of those that the player is to use.
    StepItems GatherStepItems(const MergeMapTutorialStep& step, Handle<GridItemMB> lastMergeItem, TileSet& blocked);
    /// For a goal other than a merge, the items that its rules name where the tiles name none.
    static void FindGoalItems(const MergeMapTutorialStep& step, StepItems& found);
    void PointAtGoal(const MergeMapTutorialStep& step, const StepItems& found);
    /// Hides the hand until a harvest or a farm that the step asks to claim is ready.
    void WaitForObjectiveToBeReady(MergeTutorialType goal, const Handle<GridItemMB>& objective);
    bool CheckStep(const MergeMapTutorialStep& step, const std::vector<Handle<GridItemMB>>& items) const;
    void EndStep(float extraWait);
    Routine WaitThenGoOn(float seconds);
    void EndTutorial();
    Routine WaitForHarvest(Handle<GridItemMB> objective);
    Routine WaitForFarm(Handle<GridItemMB> objective);
    Routine WaitForBuilding(Handle<GridItemMB> building);
    void Unsubscribe();
    void ClearBlockedTiles() const;
    /// Whether the current step is of the goal and still waits for its event.
    bool IsWaitingFor(MergeTutorialType goal) const;
    void CompleteStep(MergeTutorialType goal, float extraWait);
    void LogStep(const std::string& message, bool error = false) const;

    void GridItemAdded(Handle<GridItemMB> view);
    void ItemsMerged(const GridItemList& spawnedItems, Ptr<const GridTile> centreTile);
    void MaterialCollected(Ptr<const GridCollectableData> data);
    void TrustCharacterUnlocked(Ptr<const FinalTrustCharacterComponentData> data);
    void ChestOpened(Ptr<const ChestData> data);
    void InstantWorkerUsed(Ref<InstantWorker> worker, Ref<GridItem> target);
    void WorkerStarted(Ref<GridItem> item);
    void ItemAddedToFoundation(Ref<Foundation> foundation);
    void HarvestCompleted(Ref<Harvestable> harvestable);
    void ProductionFarmClaimed(Ref<ProductionFarm> farm);

    Ptr<const MergeMapTutorial> m_tutorial;
    int m_stepIndex = -1;
    /// Made at first use, and kept for the life of the board.
    OrderedMap<Ptr<const GridTile>, Handle<SpriteMask>> m_tileSpriteMaskInstances;
    Ptr<const GridTile> m_lastMergeTile;
    Ptr<const GridTile> m_currentDragTile;
    /// The step's event has come: later ones are not counted again.
    bool m_stepEnded = false;

    static inline PerRun<Handle<MergeMapTutorialManager>> s_instance;
};

} // namespace Velmor
