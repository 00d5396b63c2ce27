/*
 * Moves a butterfly over the board each frame and sorts out what a press on it means: a tap claims
 * it, a longer hold drags it, and an early drag over a board item is handed to that item. A claim
 * goes to the server and returns to OnClaimed, which applies it to the save and plays the burst
 * that ends with the object switched off. The press fields are shared between the mouse handlers
 * and Update, and are cleared together by EndPress. The ad variant replaces the claim with a popup
 * and decides what to do once that is hidden.
 */
#include "client/merge/butterflies/ButterflyMB.h"

#include "client/frame/input/EventSystemController.h"
#include "client/merge/butterflies/AdButterflyPopup.h"
#include "client/merge/grid/Board.h"
#include "client/merge/grid/GridItemManager.h"
#include "client/merge/grid/GridTileManager.h"
#include "client/merge/touch/GridItemMBController.h"
#include "client/server/wrappers/BoardValidation.h"
#include "client/ui/effects/ParticleManager.h"
#include "client/ui/sound/SoundManager.h"
#include "client/ui/tweens/Tween.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Lists.h"
#include "engine/logic/areas/ButterflyLogic.h"
#include "engine/protocol/responses/MergeMapResponses.h"
#include "engine/save/GridSaveData.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "platform/assets/Authoring.h"
#include "platform/input/Collider.h"
#include "platform/input/Input.h"
#include "platform/scene/FrameTime.h"
#include "platform/world/Camera.h"
#include "platform/world/ParticleEmitter.h"
#include "platform/world/TouchCameraController.h"

namespace Velmor {
namespace {

constexpr float ClaimTimeoutSeconds = 10;
constexpr int SearchRings = 10;

std::optional<Vector3> UnderPointer() {
    // Empty when the pointer hits nothing: a held butterfly then stays where it is, and a claim
    // starts from a default Point.
    return GridItemManager::Instance()->m_gridTileManager->GetDragHitPoint();
}

/// The board item that a finger there would touch if nothing flew in front of it.
Handle<OnMouseBehaviour> ItemUnder(Vector2 screenPoint) {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) {
        return nullptr;
    }
    // The butterfly's own collider may be among the hits. Colliders with no GridItemMBController
    // above them are passed over, and the first hit that has one wins.
    for (const RaycastHit& hit : Collider::RaycastAll(camera->ScreenRay(screenPoint))) {
        if (const Handle<GridItemMBController> item = hit.collider->Owner()->FindInParents<GridItemMBController>()) {
            return item;
        }
    }
    return nullptr;
}

Ptr<const GridTile> OpenTileNear(Point point) {
    const GridTileSet locked = Board::LockedTiles();
    const Ptr<const GridTile> near = GridTile::TryFindCloseTile(point, SearchRings, &locked);
    // If the search finds no tile, the first tile in the data stands in, so Click has a tile to
    // send. That list must not be empty.
    return near ? near : GridTile::instances.Values().at(0);
}

} // namespace

void ButterflyMB::Describe(Type<ButterflyMB>& type) {
    type.Base<OnMouseBehaviour>()
        .Field("m_deactivateDelaySeconds", &ButterflyMB::m_deactivateDelaySeconds)
        .Field("m_travelSpeed", &ButterflyMB::m_travelSpeed)
        .Field("m_visualsParent", &ButterflyMB::m_visualsParent)
        .Field("m_butteflyGlow", &ButterflyMB::m_butteflyGlow)
        .Field("m_dragPreventClickDelay", &ButterflyMB::m_dragPreventClickDelay)
        .Field("m_punchTween", &ButterflyMB::m_punchTween)
        .Field("m_tapParticle", &ButterflyMB::m_tapParticle)
        .Field("m_claimParticle", &ButterflyMB::m_claimParticle)
        .Field("m_butterflyClickSound", &ButterflyMB::m_butterflyClickSound);
}

void ButterflyMB::SetButterfly(Ref<Velmor::Butterfly> butterfly, Vector2 expirePoint) {
    m_butterfly = std::move(butterfly);
    m_expirePoint = expirePoint;
    SetWaitingForServer(false);
}

void ButterflyMB::SetVisible(bool visible) {
    // A butterfly in its closing burst stays disabled even when it is shown again, so it can
    // neither fly on nor be caught twice.
    SetEnabled(visible && !m_markedForDeactivation);
    m_visualsParent->SetActive(visible);
}

void ButterflyMB::Click() {
    // The save may have dropped this butterfly while its view was still flying. Such a view is
    // switched off without asking the server.
    if (!Any(GridSaveData::Instance().butterflies->butterflies,
             [&](const auto& butterfly) { return butterfly->Id == m_butterfly->Id; })) {
        Owner()->SetActive(false);
        return;
    }
    if (Board::IsFull()) {
        Board::ShowGridFullTooltip();
        return;
    }
    const std::optional<Vector3> hit = UnderPointer();
    const Point from = hit ? GridTileManager::Vec3ToPoint(*hit) : Point{};
    // The number is copied because Rebind can replace m_butterfly before the answer arrives.
    const int id = m_butterfly->ButterflyId;
    // The flag is raised before the request goes out. Raised afterwards, it would overwrite the
    // reset made by an answer that came back within the call, and the butterfly would hang still
    // until the timeout.
    SetWaitingForServer(true);
    Board::BlockInputUntilAnswered();
    MergeGridValidation::ClaimButterflyItem(id, *OpenTileNear(from),
                                            [self = Keep(this), id, from](const SpawnedItemsResponse& answer) {
                                                self->OnClaimed(id, from, answer.spawned);
                                            });
}

void ButterflyMB::OnClaimed(int butterflyId, Point from, const GridItemList& spawned) {
    EventSystemController::ClearDisableInputTimer();
    SetWaitingForServer(false);
    // Offline, a flight decided in the same frame can have taken this butterfly away before its catch is applied.
    if (!Any(GridSaveData::Instance().butterflies->butterflies,
             [&](const auto& butterfly) { return butterfly->ButterflyId == butterflyId; })) {
        return;
    }
    // A static switch, on just while the claim is applied, so that items created outside it are
    // not affected.
    GridItemMB::SetDelayInAir(true);
    const std::optional<GridItemDataList> withoutRoom = ButterflyLogic::ClaimButterflyItemClient(
        butterflyId, *GridSaveData::Instance().butterflies, from, spawned, Board::Items(), Board::Missions(),
        Board::RewardParameters(), Board::Book());
    GridItemMB::SetDelayInAir(false);
    // Items left without room bring up the tooltip and the butterfly flies on. Otherwise the burst
    // plays, unless the view was destroyed or switched off while the answer was on its way.
    if (withoutRoom && !withoutRoom->empty()) {
        Board::ShowGridFullTooltip();
    } else if (IsAlive() && IsInTheAir()) {
        StartRoutine(DeactivateAfterTime());
    }
}

Routine ButterflyMB::DeactivateAfterTime() {
    SetEnabled(false);
    // From here IsInTheAir is false, so the manager neither rebinds this view nor switches it off.
    // The object itself stays active through the delay, which keeps it from being taken as a
    // spare.
    m_markedForDeactivation = true;
    m_punchTween->Play();
    ParticleManager::PlayParticle(m_tapParticle, GetTransform()->Position());
    co_await Seconds(m_deactivateDelaySeconds);
    ParticleManager::PlayParticle(m_claimParticle, GetTransform()->Position());
    SoundManager::Play(m_butterflyClickSound);
    m_punchTween->Stop();
    m_punchTween->SetToMinVal();
    // Cleared before the object is switched off, because the view returns to the pool and
    // SetVisible could not enable it for its next flight with the mark still set.
    m_markedForDeactivation = false;
    Owner()->SetActive(false);
}

void ButterflyMB::Update() {
    // The order of the cases sets their priority: waiting for an answer holds the butterfly still,
    // even under a finger. After 10 seconds without an answer the wait is dropped and flight
    // resumes.
    if (m_waitingForServer) {
        m_serverTimeoutSeconds -= FrameTime::Delta();
        m_waitingForServer = m_serverTimeoutSeconds > 0;
    } else if (m_isHeld) {
        if (const std::optional<Vector3> hit = UnderPointer()) {
            GetTransform()->SetPosition({hit->x, hit->y, GetTransform()->Position().z});
        }
    } else if (m_hasPressedMouseDown && !IsStillATap()) {
        // With the default delay of 0.1, a press that has lasted 0.15 seconds becomes a hold, and
        // the butterfly follows the pointer from the next frame on.
        m_isHeld = true;
    } else {
        Fly();
    }
}

void ButterflyMB::OnDisable() {
    // A hidden butterfly would never hear of the release, nor pass it on.
    MouseCanceled();
    // The field is emptied before the call, so the item gets a single release even if this is
    // entered again.
    if (const Handle<OnMouseBehaviour> item = std::exchange(m_passedOn, nullptr)) {
        item->OnColliderReleased();
    }
    m_itemBeneath = nullptr;
}

void ButterflyMB::Fly() {
    const Vector3 position = GetTransform()->Position() + m_travelSpeed * FrameTime::Delta();
    GetTransform()->SetPosition(position);
    // With an expire point of (20, -5), a butterfly at (21, -4) flies on and one at (21, -6) is
    // done.
    if (position.x > m_expirePoint.x && position.y < m_expirePoint.y) {
        // The mark is set on the state object shared with the save, where the manager reads it so
        // as not to launch the same butterfly again.
        m_butterfly->OutsideOfScreen = true;
        Owner()->SetActive(false);
    }
}

void ButterflyMB::MouseDown() {
    m_passedOn = nullptr;
    m_pressedAt = Input::Raw().Position();
    // Looked up even during the closing burst, when the butterfly ignores the press itself, so
    // that a drag can still reach the item below.
    m_itemBeneath = ItemUnder(m_pressedAt);
    if (!m_markedForDeactivation) {
        m_mouseDownTime = TimeWrapper::UtcNow();
        TouchCameraController::BeginObjectDrag();
        m_hasPressedMouseDown = true;
    }
}

void ButterflyMB::MouseDrag() {
    if (m_passedOn) {
        m_passedOn->OnColliderHeld();
    } else if (m_itemBeneath && !m_isHeld &&
               glm::distance(Input::Raw().Position(), m_pressedAt) >= Input::DragThreshold()) {
        PassOnToItemBeneath();
    }
}

void ButterflyMB::PassOnToItemBeneath() {
    // The butterfly's own press and camera drag end before the item's press begins, so the two
    // never overlap.
    MouseCanceled();
    m_passedOn = std::exchange(m_itemBeneath, nullptr);
    m_passedOn->OnColliderPressed();
}

void ButterflyMB::MouseUp() {
    if (const Handle<OnMouseBehaviour> item = std::exchange(m_passedOn, nullptr)) {
        item->OnColliderReleased();
        return;
    }
    m_itemBeneath = nullptr;
    // Worked out before EndPress, which resets the press time that IsStillATap reads.
    const bool tapped = IsPressed() && IsStillATap();
    EndPress();
    if (tapped && !m_waitingForServer) {
        Click();
    }
}

void ButterflyMB::MouseCanceled() {
    if (m_hasPressedMouseDown) {
        TouchCameraController::CancelObjectDrag();
        EndPress();
    }
}

void ButterflyMB::SetWaitingForServer(bool waiting) {
    m_waitingForServer = waiting;
    m_serverTimeoutSeconds = ClaimTimeoutSeconds;
}

bool ButterflyMB::IsStillATap() const {
    return TimeWrapper::UtcNow() <= m_mouseDownTime.AddSeconds(m_dragPreventClickDelay);
}

void ButterflyMB::EndPress() {
    m_isHeld = false;
    m_hasPressedMouseDown = false;
    // With the time at its minimum, IsStillATap is false until the next press.
    m_mouseDownTime = TimeWrapper::MinValue;
}

void AdButterflyMB::Describe(Type<AdButterflyMB>& type) {
    type.Base<ButterflyMB>();
}

void AdButterflyMB::Click() {
    if (!IsStillOnOffer()) {
        Owner()->SetActive(false);
        return;
    }
    // Disabled, the butterfly stops in place while the popup is open; OnPopupHide enables it again
    // or ends it.
    SetEnabled(false);
    const auto onHide = [self = Handle<AdButterflyMB>(this)] {
        if (self) {
            self->OnPopupHide();
        }
    };
    WindowManager::Show<AdButterflyPopup>({}, {.hideAction = onHide});
}

void AdButterflyMB::OnPopupHide() {
    if (IsStillOnOffer()) {
        SetEnabled(true);
    } else if (IsInTheAir()) {
        StartRoutine(DeactivateAfterTime());
    }
}

bool AdButterflyMB::IsStillOnOffer() const {
    // Butterfly() is the inherited accessor here, not a new object. The references are compared,
    // so the view must have been rebound to the save's current copy to count as on offer.
    return GridSaveData::Instance().butterflies->adButterfly == Butterfly();
}

} // namespace Velmor
