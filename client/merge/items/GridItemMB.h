#pragma once

#include <functional>

#include "engine/state/board/items/GridItem.h"
#include "platform/animation/Curve.h"
#include "platform/assets/AssetReference.h"
#include "platform/scene/Transform.h"

namespace Velmor {

class GridItemFigure;
class GridItemMBController;
class GridItemTemplates;
class GridItemUI;
class GridTileMB;
class SpriteRenderer;

/// What keeps an item from the player's hands: a cloud or a locked area over it, or a blocked tile beneath it.
struct ItemLock {
    bool inCloudArea = false;
    bool inLockedArea = false;
    bool onBlockedTile = false;
    /// Whether the item is also hidden while a cloud or a locked area covers it, and shown once none does.
    bool updateActiveState = false;
};

/// Where a quick tap on an item goes: to the view's MouseUpEvent, or to the board.
enum class GridItemInputState { UI, Item };

/// The view of one board item, and the base of every kind of view. The registry adds it to a copy of the one item
/// template, so it wakes before it is bound. A kind's OnStart replaces this one; its OnDestroy calls this one.
class GridItemMB : public Component {
public:
    using MoveCallback = std::function<void(GridItemMB&)>;
    using InputHandler = Event<>;

    static void Describe(Type<GridItemMB>& type);

    /// While set, new items fly along the slow spawn curve.
    static bool DelayInAir();
    static void SetDelayInAir(bool delay);

    void BindGridItem(Ref<GridItem> gridItem);
    virtual void DestroyGridItemMB();

    /// A tap on the item. Overrides call the base's, which makes it bounce.
    virtual void Click(GridTileItems& gridTileItems, WorkManager& workerManager);
    /// Called on both views after one item was used on the other.
    virtual void AffectedByOtherItem(Handle<GridItemMB> /*other*/) {}
    GridItemInputState InputState() const { return m_inputState; }
    void SetInputState(GridItemInputState state) { m_inputState = state; }
    void MouseUp() const { MouseUpEvent.Raise(); }

    /// The picture on the board.
    virtual AssetReference SpriteReference() const;
    virtual void SetSprite();
    const Handle<SpriteRenderer>& GetSpriteRenderer() const { return m_spriteRenderer; }
    /// The icon for its collect bubble; none when there is nothing to collect.
    virtual std::optional<AssetReference> GetUICollectNotifSprite() const;
    const std::optional<GridItemDataList>& GetUnspawnedItems() const { return m_gridItem->unspawnedItems; }
    virtual void SetSpriteSortingLayerAndOrder(const std::string& sortingLayerName, int sortingOrder);
    /// Scales it to its footprint.
    void UpdateScale();

    /// Under a cloud, in a locked area or on a blocked tile.
    bool IsLocked() const { return m_isLocked; }
    void SetIsLocked(bool locked) { m_isLocked = locked; }
    void UpdateLockState();
    virtual void SetLockState(ItemLock lock);
    virtual void UpdateRendererMaterials(std::optional<bool> forceDesaturate = std::nullopt);
    /// If the item is an obstacle, opens the tiles that it blocked.
    void CheckObstacle();

    /// Without a curve it takes the registry's. The item cannot be touched on its way.
    void Move(Ptr<const GridTile> newTile, Ptr<const Curve> curve = nullptr, MoveCallback onComplete = {});
    void Move(Ptr<const GridTile> startTile, Ptr<const GridTile> targetTile, Ptr<const Curve> curve,
              MoveCallback onComplete);
    void MoveToSpawnPoint(Ptr<const GridTile> spawningTile);
    /// Slides back to its tile.
    void ResetPos();
    bool IsMoving() const { return m_isMoving; }
    void SpawnTileMarker(Ptr<const GridTile> spawnTile) const;

    /// Plays a state of the item template's animator: "Tap", "Moved", "Lifted", "Dropped", "Spawned", "Thrown",
    /// "GridItem_Build" or "GridItem_Spawn".
    void PlayAnimation(std::string_view trigger);
    /// Its picture strains toward the place where it would merge.
    void LeanToward(Vector3 position);
    void StopLeaning();

    void EnableTileHighlight();
    void DisableTileHighlight();
    void EnableDragTileHighlight(const GridTileMB& tile);
    void DisableSnappingTileHighlight();
    virtual void EnableObjectHiglight();
    virtual void DisableObjectHiglight();

    void InvokeActionAfterTime(float waitTime, std::function<void()> callback);

    /// A quick tap while the input state is UI.
    InputHandler MouseUpEvent;

    Ref<GridItem> m_gridItem;
    /// Set just after binding.
    Handle<GridItemMBController> m_controller;

protected:
    void OnStart() override;
    void OnDestroy() override;

    /// The last step of binding. The view has no controller yet, and is not in its place.
    virtual void OnBindingInitialized() {}
    virtual void UpdateRelatedRendererMaterials(bool /*useDesaturate*/) {}
    virtual bool ShouldUseDesaturateMaterialEvenIfUnlocked() const { return false; }

    static const GridItemTemplates& Templates();

    /// The overlay in that field, which is first copied from its template if there is none.
    template <class Overlay>
    Overlay& Provide(Handle<Overlay>& overlay, Ptr<SceneObject> original) {
        if (!overlay) {
            overlay = Overlay::template CreateGridItemUI<Overlay>(original, *this);
        }
        return *overlay;
    }

    /// One of the view's operations, for a popup to call. It does nothing once the view has gone.
    template <class View>
    std::function<void()> Action(void (View::*operation)()) {
        return [view = Handle<View>(static_cast<View*>(this)), operation] {
            if (view) {
                (view.Get()->*operation)();
            }
        };
    }

    Handle<SpriteRenderer> m_spriteRenderer;
    Handle<GridItemUI> m_objectHiglight;

private:
    void StartMove(Vector3 start, Ptr<const GridTile> targetTile, Ptr<const Curve> curve, MoveCallback onComplete);
    Routine MoveRoutine(Vector3 start, Vector3 target, Curve curve, MoveCallback onComplete);
    void Arrive(Vector3 target, const MoveCallback& onComplete);

    Handle<GridItemFigure> m_figure;
    /// Of the running move. A move that replaces it carries on from here.
    float m_animationTimePosition = 0;
    RoutineHandle m_moveRoutine;
    GridItemInputState m_inputState = GridItemInputState::Item;
    bool m_isMoving = false;
    bool m_isLocked = false;
    Handle<GridItemUI> m_tileHighlight;
    Handle<GridItemUI> m_draggingTileHighlight;
};

} // namespace Velmor
