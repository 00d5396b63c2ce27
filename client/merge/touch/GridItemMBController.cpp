/*
 * Follows the finger on one board item and tells a tap from a drag. MouseDown starts FollowPress,
 * which waits out the click delay, lifts the item and then updates the drag once a frame until
 * MouseUp or MouseCanceled ends it. During the drag, the target is found with DropTarget::At, as
 * Drop does, and previewed by highlights. Taps and drops leave through the touch events, while
 * delete mode calls the shovel directly. Init must come before the first press, and EndPress puts
 * the press flags back for the next one.
 */
#include "client/merge/touch/GridItemMBController.h"

#include "client/frame/input/EventSystemController.h"
#include "client/frame/state/CustomStates.h"
#include "client/frame/state/StateManager.h"
#include "client/merge/grid/Board.h"
#include "client/merge/grid/GridItemManager.h"
#include "client/merge/grid/GridTileManager.h"
#include "client/merge/shovel/Shovel.h"
#include "client/merge/touch/Drop.h"
#include "client/ui/sound/SoundManager.h"
#include "engine/logic/board/MergeGridLogic.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Authoring.h"
#include "platform/input/Collider.h"
#include "platform/input/Input.h"
#include "platform/world/SpriteRenderer.h"
#include "platform/world/TouchCameraController.h"

namespace Velmor {
namespace {

// AnimationScaleUp multiplies by this and AnimationScaleDown divides, so the calls must come in
// pairs: 1 becomes 1.3 and then 1 again, but two lifts in a row would give 1.69.
constexpr float LiftedScale = 1.3f;

bool InDeleteMode() {
    return StateManager::HasState(CustomStates::MERGE_DELETE_MODE);
}

} // namespace

void GridItemMBController::Describe(Type<GridItemMBController>& type) {
    type.Base<OnMouseBehaviour>()
        .Field("m_pictureCollider", &GridItemMBController::m_pictureCollider)
        .Field("m_dragOffset", &GridItemMBController::m_dragOffset)
        .Field("m_defaultSpriteSortingLayer", &GridItemMBController::m_defaultSpriteSortingLayer)
        .Field("m_draggedSpriteSortingLayer", &GridItemMBController::m_draggedSpriteSortingLayer)
        .Field("m_defaultSpriteSortOrder", &GridItemMBController::m_defaultSpriteSortOrder)
        .Field("m_draggedSpriteSortOrder", &GridItemMBController::m_draggedSpriteSortOrder)
        .Field("m_slowClickDelay", &GridItemMBController::m_slowClickDelay)
        .Field("m_pickUpSound", &GridItemMBController::m_pickUpSound)
        .Field("m_dropSound", &GridItemMBController::m_dropSound);
}

// MouseDown ignores presses until this has run. The view must be stored before FitToSprite reads
// it.
void GridItemMBController::Init(Handle<GridTileManager> gridTileManager, Handle<GridItemMB> gridItemMB) {
    m_gridTileManager = std::move(gridTileManager);
    m_gridItemMB = std::move(gridItemMB);
    m_transformObject = GetTransform()->Parent();
    m_instantiated = true;
    FitToSprite();
}

void GridItemMBController::FitToSprite() const {
    if (const Ptr<const Sprite> sprite = Assets::Find<Sprite>(m_gridItemMB->SpriteReference().Key())) {
        // The content rectangle is in fractions of the whole sprite. If the whole starts at (-1,
        // 0) and measures 2 by 2, content centred on (0.5, 0.25) with size (0.5, 0.5) gives a
        // collider centred on (0, 0.5) that measures 1 by 1. Without a sprite the collider keeps
        // its bounds.
        const Rect whole = sprite->Bounds(DefaultPixelsPerUnit);
        const Vector2 centre = whole.Min() + sprite->content.Center() * whole.Size();
        m_pictureCollider->SetBounds({Vector3(centre, 0), Vector3(sprite->content.Size() * whole.Size(), 0)});
    }
}

// Needs m_currentGridTile, which UpdateDrag sets before it previews a target.
void GridItemMBController::ShowHighlight(const GridItemList& mergeChainList) const {
    for (const Handle<GridItemMB>& partner : PartnersIn(mergeChainList)) {
        partner->EnableTileHighlight();
        partner->LeanToward(m_currentGridTile->GetTransform()->Position());
    }
}

// Goes by the chain of the last preview, so it has to run before PreviewDrop stores a new chain or
// EndDrag clears the old one.
void GridItemMBController::HideMergeHighlight() const {
    for (const Handle<GridItemMB>& partner : PartnersIn(m_previousMergeItems)) {
        partner->DisableTileHighlight();
        partner->StopLeaning();
    }
}

void GridItemMBController::ShowDragHighlight(const GridTileMB& tileMB) const {
    m_gridItemMB->EnableDragTileHighlight(tileMB);
}

void GridItemMBController::HideDragHighlight() const {
    m_gridItemMB->DisableSnappingTileHighlight();
}

void GridItemMBController::AnimationScaleUp() const {
    m_transformObject->SetLocalScale(m_transformObject->LocalScale() * LiftedScale);
    m_gridItemMB->SetSpriteSortingLayerAndOrder(m_draggedSpriteSortingLayer, m_draggedSpriteSortOrder);
    m_gridItemMB->PlayAnimation("Lifted");
}

void GridItemMBController::AnimationScaleDown() const {
    m_transformObject->SetLocalScale(m_transformObject->LocalScale() / LiftedScale);
    m_gridItemMB->SetSpriteSortingLayerAndOrder(m_defaultSpriteSortingLayer, m_defaultSpriteSortOrder);
    m_gridItemMB->PlayAnimation("Dropped");
}

// In delete mode m_mouseDown is left unset, and MouseUp goes by IsPressed instead.
void GridItemMBController::MouseDown() {
    if (!m_instantiated || !m_clickable || InDeleteMode()) {
        return;
    }
    const Ptr<const GridTile> mainTile = m_gridItemMB->m_gridItem->MainGridTile();
    if (Board::IsLockedForInput(mainTile)) {
        return;
    }
    TouchCameraController::BeginObjectDrag();
    m_mouseDown = true;
    m_clickTime = TimeWrapper::UtcNow();
    TakeHold(*m_gridTileManager->GetGridTileMB(mainTile));
    // An item that cannot move gets no routine and is not lifted, so however long it is held, its
    // release is handled as a tap.
    if (m_gridItemMB->m_gridItem->Moveable()) {
        // After a quick second press, the last routine could still be waiting for its next frame.
        // It would find m_mouseDown set again and run a second drag loop.
        m_pressRoutine.Stop();
        m_pressRoutine = StartRoutine(FollowPress());
    }
}

void GridItemMBController::MouseUp() {
    if (!m_clickable) {
        return;
    }
    HideMergeHighlight();
    HideDragHighlight();
    if (EventSystemController::IsPointerOverUI()) {
        return;
    }
    if (InDeleteMode()) {
        // A finger that came down on the item and then panned the board did not mean it.
        if (IsPressed()) {
            Shovel::Remove(*m_gridItemMB);
        }
    } else if (m_mouseDown && !Board::IsLocked(m_gridItemMB->m_gridItem->MainGridTile())) {
        HandleRelease();
    }
}

// A finger that slides off an immovable item gives up the tap. A movable item keeps its press,
// since it is meant to follow the finger.
void GridItemMBController::MouseExit() {
    if (m_mouseDown && !m_gridItemMB->m_gridItem->Moveable()) {
        m_mouseDown = false;
        TouchCameraController::CancelObjectDrag();
    }
}

void GridItemMBController::MouseCanceled() {
    // The pointer base cancels a press as soon as a second finger is down, before the drag has seen it.
    if (m_dragging && Input::Raw().HasSecondFinger()) {
        MouseUp();
    }
    // Still true if there was no second finger, or if MouseUp returned without ending the drag.
    // The item is then dropped on its own tile.
    if (m_dragging) {
        HideMergeHighlight();
        HideDragHighlight();
        EndDrag(m_dragStartPos);
        TouchCameraController::CancelObjectDrag();
    }
    EndPress();
}

void GridItemMBController::TakeHold(const GridTileMB& mainTile) {
    m_dragStartPos = mainTile.GetTransform()->Position();
    const std::optional<Vector3> hit = m_gridTileManager->GetDragHitPoint();
    // With the tile at (0, 0) and the finger on a part of the picture at (0, 2), over another
    // tile, the grip is (0, -2). A finger at (5, 4) then holds the item at (5, 2). A press inside
    // the main tile has no grip.
    m_grip = hit && !mainTile.IsPointInside(*hit) ? m_dragStartPos - *hit : Vector3();
}

Routine GridItemMBController::FollowPress() {
    // Time alone decides: a release within the delay clears m_mouseDown and no drag starts, and
    // moving the finger does not lift the item any earlier.
    while (m_mouseDown && TimeWrapper::UtcNow() < m_clickTime.AddSeconds(m_slowClickDelay)) {
        co_await NextFrame();
    }
    if (m_mouseDown && m_clickable) {
        StartDrag();
    }
    while (m_dragging) {
        UpdateDrag();
        co_await NextFrame();
    }
}

// Without a hit there is no point: UpdateDrag then leaves the view where it is, and EndDrag
// reports no drop.
std::optional<Vector3> GridItemMBController::HeldPoint() const {
    const std::optional<Vector3> hit = m_gridTileManager->GetDragHitPoint();
    return hit ? std::optional(*hit + m_grip) : std::nullopt;
}

void GridItemMBController::StartDrag() {
    m_isFast = false;
    m_isSlow = true;
    m_clickTime = TimeWrapper::MinValue;
    m_dragging = true;
    // Forgets the tile of the last drag, so the first update previews its target even if it is
    // that same tile.
    m_currentGridTile = nullptr;
    OnTouchDownSlow.Raise(m_gridItemMB);
    AnimationScaleUp();
    SoundManager::Play(m_pickUpSound);
}

void GridItemMBController::UpdateDrag() {
    if (Input::Raw().HasSecondFinger()) {
        SetIsPressed(false);
        return;
    }
    const std::optional<Vector3> held = HeldPoint();
    if (!held) {
        return;
    }
    // The held point stands for the main tile, while the view is placed by its whole footprint.
    // With the main tile at (0, 0) and the footprint's position at (0.5, 0.5), the view is shown
    // 0.5 further along both axes, plus the drag offset.
    const Vector3 toFootprint = m_gridTileManager->GetTilePosConverted(m_gridItemMB->m_gridItem->gridTiles) -
                                m_gridTileManager->GetTilePosConverted(m_gridItemMB->m_gridItem->MainGridTile());
    m_transformObject->SetPosition(*held + toFootprint + m_dragOffset);

    // Uses the held point, not the shifted view, because the held point is also what HandleRelease
    // passes on as the drop position.
    const DropTarget target = DropTarget::At(*m_gridTileManager, *held);
    // The exchange stores the new tile in any case. The flag is compared too: going from an open
    // tile to a cloud whose nearest open tile is that same one must end the merge preview.
    if (std::exchange(m_currentGridTile, target.tile) != target.tile || target.inFallback != m_wasInFallback) {
        m_wasInFallback = target.inFallback;
        HideMergeHighlight();
        PreviewDrop(target);
    }
}

void GridItemMBController::PreviewDrop(const DropTarget& target) {
    if (!target.tile || Board::IsLocked(target.tile->m_gridTile)) {
        HideDragHighlight();
        return;
    }
    const auto [action, targetItem, chain] = MergeGridLogic::GetDraggedGridAction(
        m_gridItemMB->m_gridItem, target.tile->m_gridTile, Board::Items(), Board::LockedTiles(), Board::Work());
    m_previousMergeItems = chain;
    // Matches TryResolve, which refuses a merge on a fallback tile. Other actions get the plain
    // tile highlight.
    if (action == GridAction::Merge && !target.inFallback) {
        ShowHighlight(chain);
        HideDragHighlight();
    } else {
        ShowDragHighlight(*target.tile);
    }
}

std::vector<Handle<GridItemMB>> GridItemMBController::PartnersIn(const GridItemList& chain) const {
    std::vector<Handle<GridItemMB>> partners;
    for (const Ref<GridItem>& item : chain) {
        const Handle<GridItemMB> view = GridItemManager::Instance()->FindGridItemMBOrDefault(item);
        if (view && view != m_gridItemMB) {
            partners.push_back(view);
        }
    }
    return partners;
}

void GridItemMBController::HandleRelease() {
    const std::optional<Vector3> held = HeldPoint();
    if (m_dragging && m_isSlow) {
        EndDrag(held);
    } else if (m_isFast && m_canDoFastClick) {
        if (m_gridItemMB->InputState() == GridItemInputState::UI) {
            m_gridItemMB->MouseUp();
        } else if (held) {
            OnTouchUpQuick.Raise(m_gridItemMB, *held);
        }
    }
    EndPress();
}

// The drag flag is cleared first, which stops FollowPress and lets handlers of the drop see
// IsDragging as false.
void GridItemMBController::EndDrag(std::optional<Vector3> dropPosition) {
    m_dragging = false;
    m_previousMergeItems.clear();
    AnimationScaleDown();
    SoundManager::Play(m_dropSound);
    // An answer may have taken the item off the board while it was held.
    if (dropPosition && m_clickable) {
        OnTouchUpSlow.Raise(m_gridItemMB, *dropPosition);
    }
}

void GridItemMBController::EndPress() {
    m_mouseDown = false;
    m_isFast = true;
    m_isSlow = false;
}

} // namespace Velmor
