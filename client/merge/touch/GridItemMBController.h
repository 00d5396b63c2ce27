#pragma once

#include <optional>

#include "client/ui/pointer/OnMouseBehaviour.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/board/grid/GridTile.h"
#include "platform/assets/AssetReference.h"

namespace Velmor {

class Collider;
class GridItemMB;
class GridTileManager;
class GridTileMB;
struct DropTarget;

/// The finger's hold on one item. It tells a tap from a press that picks the item up, carries the view, shows what a
/// drop would do, and reports the tap or the drop.
class GridItemMBController final : public OnMouseBehaviour {
public:
    using TouchHandler = Event<Handle<GridItemMB>>;
    using TouchUpSlowHandler = Event<Handle<GridItemMB>, Vector3>;

    static void Describe(Type<GridItemMBController>& type);

    void Init(Handle<GridTileManager> gridTileManager, Handle<GridItemMB> gridItemMB);
    bool IsDragging() const { return m_dragging; }
    /// Makes the touchable area that of the view's picture.
    void FitToSprite() const;

    void ShowHighlight(const GridItemList& mergeChainList) const;
    void HideMergeHighlight() const;
    void ShowDragHighlight(const GridTileMB& tileMB) const;
    void HideDragHighlight() const;
    void AnimationScaleUp() const;
    void AnimationScaleDown() const;

    TouchHandler OnTouchDownSlow;
    TouchUpSlowHandler OnTouchUpQuick;
    TouchUpSlowHandler OnTouchUpSlow;

    /// The view's root, which moves and scales.
    Handle<Transform> m_transformObject;
    std::string m_defaultSpriteSortingLayer = "Default";
    std::string m_draggedSpriteSortingLayer = "Lifted";
    int m_defaultSpriteSortOrder = 0;
    int m_draggedSpriteSortOrder = 0;
    /// Whether a quick tap is reported.
    bool m_canDoFastClick = true;
    bool m_clickable = true;

private:
    void MouseDown() override;
    void MouseUp() override;
    void MouseExit() override;
    void MouseCanceled() override;

    void TakeHold(const GridTileMB& mainTile);
    Routine FollowPress();
    std::optional<Vector3> HeldPoint() const;
    void StartDrag();
    void UpdateDrag();
    void PreviewDrop(const DropTarget& target);
    /// The views of the chain, but for the dragged one.
    std::vector<Handle<GridItemMB>> PartnersIn(const GridItemList& chain) const;
    void HandleRelease();
    void EndDrag(std::optional<Vector3> dropPosition);
    void EndPress();

    Handle<GridItemMB> m_gridItemMB;
    Handle<GridTileManager> m_gridTileManager;
    Handle<Collider> m_pictureCollider;
    Vector3 m_dragOffset;
    float m_slowClickDelay = 0.1f;
    AssetReference m_pickUpSound;
    AssetReference m_dropSound;

    bool m_instantiated = false;
    bool m_mouseDown = false;
    bool m_isFast = true;
    bool m_isSlow = false;
    bool m_dragging = false;
    DateTime m_clickTime = TimeWrapper::MinValue;
    /// Where a cancelled drag is dropped: on the item's own tile.
    Vector3 m_dragStartPos;
    /// From the finger to the item's tile, for an item that was taken by a part which stands over another tile.
    Vector3 m_grip;
    RoutineHandle m_pressRoutine;
    GridItemList m_previousMergeItems;
    Handle<GridTileMB> m_currentGridTile;
    bool m_wasInFallback = false;
};

} // namespace Velmor
