/*
 * Lets the player carry a bubble of items over the board or tap it to release them. MouseDown
 * notes the time, MouseDrag starts to carry once the tap delay has passed, and MouseUp clicks if
 * it has not. A click sends a request; its answer is first applied to the bubble and the board,
 * and only then shown by the views of that bubble. The stored place belongs to this object's own
 * transform, while LateUpdate shifts just m_hover, so dodging the buttons never changes what is
 * saved.
 */
#include "client/merge/bubbles/GridItemBubbleMB.h"

#include "client/frame/assets/ContentLoader.h"
#include "client/frame/input/EventSystemController.h"
#include "client/frame/save/ClientSave.h"
#include "client/frame/save/SaveManager.h"
#include "client/merge/bubbles/HoverSpot.h"
#include "client/merge/grid/Board.h"
#include "client/merge/grid/GridItemManager.h"
#include "client/merge/grid/GridTileManager.h"
#include "client/merge/touch/Drop.h"
#include "client/server/wrappers/BoardValidation.h"
#include "client/ui/effects/ParticleManager.h"
#include "client/ui/sound/SoundManager.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/logic/board/SpawnLogic.h"
#include "engine/save/GridSaveData.h"
#include "engine/state/board/GridItemBubble.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/World.h"
#include "platform/world/Camera.h"
#include "platform/world/SpriteRenderer.h"
#include "platform/world/TouchCameraController.h"

namespace Velmor {
namespace {

constexpr float InputLockSeconds = 3;
/// How often a bubble at rest looks whether buttons have come over it.
constexpr float SpotCheckSeconds = 1;

OrderedMap<int, Point>& StoredPositions() {
    return SaveManager::ClientSaveInstance().m_bubblePositions;
}

void ApplyRelease(const Ref<GridItemBubble>& bubble, Point from, const GridItemList& spawned) {
    EventSystemController::ClearDisableInputTimer();
    SpawnLogic::BubbleSpawnItemsClient(bubble, GridSaveData::Instance().bubbles, from, spawned, Board::Items(),
                                       Board::Missions(), Board::RewardParameters(), Board::Book());
    // A bubble that still holds items keeps its stored place.
    if (bubble->itemsInBubble.empty()) {
        StoredPositions().erase(bubble->BubbleId);
    }
}

} // namespace

void GridItemBubbleMB::Describe(Type<GridItemBubbleMB>& type) {
    type.Base<OnMouseBehaviour>()
        .Field("m_hover", &GridItemBubbleMB::m_hover)
        .Field("m_hoverReach", &GridItemBubbleMB::m_hoverReach)
        .Field("m_sprite", &GridItemBubbleMB::m_sprite)
        .Field("m_dragPreventClickDelay", &GridItemBubbleMB::m_dragPreventClickDelay)
        .Field("m_popSound", &GridItemBubbleMB::m_popSound)
        .Field("m_popEffect", &GridItemBubbleMB::m_popEffect);
}

void GridItemBubbleMB::Move(Vector3 targetPosition) {
    GetTransform()->SetPosition(targetPosition);
    // Drops the sideways shift that was chosen for the old place, so the bubble is seen exactly
    // where it is carried.
    m_hover->SetLocalPosition({});
    const Point point = GridTileManager::Vec3ToPoint(targetPosition);
    m_itemBubble->position = point;
    StoredPositions()[m_itemBubble->BubbleId] = point;
}

void GridItemBubbleMB::Click() {
    if (Board::IsFull()) {
        Board::ShowGridFullTooltip();
        return;
    }
    // Starts from where the bubble is seen, which can differ from its stored place.
    const Point from = GridTileManager::Vec3ToPoint(HoverPosition());
    const GridTileSet locked = Board::LockedTiles();
    const Ptr<const GridTile> near = GridTile::TryFindCloseTile(from, DropTarget::SearchRings, &locked);
    // With no tile close by, the first of all tiles stands in, so the request always names one.
    const Ptr<const GridTile> spawnTile = near ? near : GridTile::instances.Values().at(0);

    // Keeps input off while the request is under way, for 3 seconds unless ApplyRelease clears the
    // timer sooner.
    EventSystemController::StartDisableInputTimer(InputLockSeconds);
    MergeGridValidation::SpawnBubbleItems(
        *m_itemBubble, *spawnTile, [bubble = m_itemBubble, from](const SpawnedItemsResponse& answer) {
            ApplyRelease(bubble, from, answer.spawned);
            for (const Handle<GridItemBubbleMB>& view : World::FindAll<GridItemBubbleMB>()) {
                if (view->m_itemBubble == bubble) {
                    view->ShowRelease();
                }
            }
        });
}

void GridItemBubbleMB::UpdateSprite() {
    if (!m_itemBubble->itemsInBubble.empty()) {
        ContentLoader::SetSprite(Board::IconOf(*m_itemBubble->itemsInBubble.front()), m_sprite);
    }
}

void GridItemBubbleMB::OnStart() {
    UpdateSprite();
    m_hover->SetPosition(FindHoverSpot(*this, m_hoverReach));
    // Gives the first LateUpdate a real position to compare with.
    m_cameraLastFrame = Camera::Main()->GetTransform()->Position();
}

void GridItemBubbleMB::LateUpdate() {
    // The camera can come to rest elsewhere than where it stood when the spot was chosen, and buttons can come over the
    // spot, such as an errand's that joins the strip beside the board. A spot that is still the best one is kept until
    // the camera moves.
    const Vector3 camera = Camera::Main()->GetTransform()->Position();
    // The exchange stores this frame's position and returns the last one. It must run in every
    // frame, ahead of the early return, or the comparison would be with an older frame.
    const bool atRest = camera == std::exchange(m_cameraLastFrame, camera);
    m_sinceSpotChecked += FrameTime::Delta();
    // The time also adds up while the camera moves, so after a pan of two seconds the check comes
    // in the first frame at rest, if nothing else prevents it.
    if (!atRest || m_hasPressedMouseDown || WindowManager::IsShowing() || m_sinceSpotChecked < SpotCheckSeconds ||
        (camera == m_cameraAtSpot && m_spotIsBest)) {
        return;
    }
    m_sinceSpotChecked = 0;
    m_spotIsBest = false;
    // A spot that can be reached in full is kept, even if another would now hide less.
    if (IsUnderInterface(HoverPosition())) {
        const Vector3 spot = FindHoverSpot(*this, m_hoverReach);
        // Getting the same spot back means that a new search would not help while the camera
        // stays. A different spot leaves the flag false, so it is checked again a second later.
        m_spotIsBest = spot == HoverPosition();
        m_cameraAtSpot = camera;
        m_hover->SetPosition(spot);
    }
}

void GridItemBubbleMB::OnDestroy() {
    ContentLoader::ReleaseSprite(m_sprite);
}

void GridItemBubbleMB::MouseDown() {
    m_mouseDownTime = TimeWrapper::UtcNow();
    TouchCameraController::BeginObjectDrag();
    m_hasPressedMouseDown = true;
}

// With a delay of 0.1 seconds, a drag event at 0.05 does nothing, one at 0.12 only marks the
// bubble as held, and the next one moves it. If the pointer hits no point of the board, the bubble
// stays where it is.
void GridItemBubbleMB::MouseDrag() {
    if (!m_isHeld) {
        m_isHeld = m_hasPressedMouseDown && !IsStillATap();
    } else if (const std::optional<Vector3> hit = GridItemManager::Instance()->m_gridTileManager->GetDragHitPoint()) {
        Move(*hit);
    }
}

void GridItemBubbleMB::MouseUp() {
    m_hasPressedMouseDown = false;
    m_isHeld = false;
    if (IsPressed() && IsStillATap()) {
        Click();
        // Ends the tap, so that IsStillATap is false until the next press.
        m_mouseDownTime = TimeWrapper::MinValue;
    }
}

// Does nothing without a press. Otherwise it undoes MouseDown, and the reset time keeps a later
// MouseUp from counting as a tap.
void GridItemBubbleMB::MouseCanceled() {
    if (m_hasPressedMouseDown) {
        m_mouseDownTime = TimeWrapper::MinValue;
        TouchCameraController::CancelObjectDrag();
        m_hasPressedMouseDown = false;
        m_isHeld = false;
    }
}

// The limit itself still counts: with 0.1 seconds, a release at 0.1 is a tap and one at 0.11 is
// not.
bool GridItemBubbleMB::IsStillATap() const {
    return TimeWrapper::UtcNow() <= m_mouseDownTime.AddSeconds(m_dragPreventClickDelay);
}

void GridItemBubbleMB::ShowRelease() {
    SoundManager::Play(m_popSound);
    ParticleManager::PlayParticle(m_popEffect, m_sprite->GetTransform()->Position());
    // Items that remain found no room, hence the tooltip, and the picture changes to the item that
    // is now first.
    if (m_itemBubble->itemsInBubble.empty()) {
        Owner()->Destroy();
    } else {
        Board::ShowGridFullTooltip();
        UpdateSprite();
    }
}

} // namespace Velmor
