/*
 * Keeps the views of the board's items in step with the save: it creates, places, moves and
 * destroys them, and routes touches on them to clicks and drops. Init subscribes to the creation
 * events and then announces what the save already holds, so saved and new items take the same path
 * through the static Instantiate methods to AddGridItem. m_gridItemMBs lists the live views, and
 * lookups, removals and listeners depend on it. New items that land out of view are collected for
 * one frame and then shown with a single camera move.
 */
#include "client/merge/grid/GridItemManager.h"

#include "client/community/ChallengePassPointMB.h"
#include "client/designdata/board/GridItemScriptable.h"
#include "client/frame/save/ClientSave.h"
#include "client/frame/save/SaveManager.h"
#include "client/frame/state/CustomStates.h"
#include "client/frame/state/StateManager.h"
#include "client/merge/bubbles/GridItemBubbleMB.h"
#include "client/merge/grid/Board.h"
#include "client/merge/grid/GridTileManager.h"
#include "client/merge/items/GridItemViewKind.h"
#include "client/merge/overlays/GridItemUI.h"
#include "client/merge/touch/Drop.h"
#include "client/merge/touch/GridItemMBController.h"
#include "client/merge/windows/ChestPopup.h"
#include "client/server/wrappers/BoardValidation.h"
#include "client/ui/camera/TargetCamera.h"
#include "client/ui/hud/MainUIHelper.h"
#include "core/Lists.h"
#include "engine/data/liveops/ChallengePassChallenge.h"
#include "engine/logic/board/BuildLogic.h"
#include "engine/save/GridSaveData.h"
#include "engine/state/base/RecordChecks.h"
#include "engine/state/board/GridItemBubble.h"
#include "engine/state/liveops/ChallengePassPoint.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/Log.h"
#include "platform/world/Camera.h"
#include "platform/world/MaterialSlot.h"
#include "platform/world/TouchCameraController.h"

namespace Velmor {
namespace {

/// A new item that starts this far from its tile is seen to fly there.
constexpr float MinFlightDistance = 0.05f;
/// The part of the view, from its lower left, that the interface leaves to the board.
constexpr Vector2 SightFrom{0.05f, 0.12f};
constexpr Vector2 SightTo{0.95f, 0.85f};
/// How far from the middle of the view the camera brings what it shows: no farther than it must.
constexpr float LandingDistFromMiddle = 0.34f;
/// A little more than the least widening of the view, so that nothing ends on its very edge.
constexpr float LandingSlack = 1.1f;

// Viewport coordinates run from 0 to 1 from the lower left, and the limits themselves count as in
// sight. A point at (0.5, 0.9) is out, because 0.9 exceeds the upper limit of 0.85. Depth is
// dropped.
bool IsInSight(Vector3 position) {
    const Vector2 seenAt(Camera::Main()->WorldToViewport(position));
    return glm::all(glm::greaterThanEqual(seenAt, SightFrom)) && glm::all(glm::lessThanEqual(seenAt, SightTo));
}

// Set by OnWake and emptied by OnDestroy. It is empty while no board is loaded, so the static
// methods test it before use.
PerRun<Handle<GridItemManager>> s_instance;

bool IsUnreportedBuild(const Ref<GridItem>& item) {
    // The cast yields null for items that cannot be built, which leaves them out. ReportBuilds
    // relies on this when it casts without a test.
    const Ref<IBuildable> buildable = As<IBuildable>(item);
    return buildable && buildable->Built() && !buildable->hasSentBuildComplete;
}

/// For the builds that ended while the board was not shown.
void ReportBuilds(const GridItemList& built) {
    // The list is captured by copy, because the caller's own list is gone when the answer arrives.
    // Missions and challenges are credited on the answer, not on sending.
    MergeGridValidation::SendBuildCompleted({built.begin(), built.end()}, [built](const BaseResponse&) {
        // Asked for inside the answer, since the save may have been reloaded since the request
        // went out.
        const ClaimMissionRewardParameters rewards = Board::RewardParameters();
        for (const Ref<GridItem>& item : built) {
            const Ref<IBuildable> buildable = Cast<IBuildable>(item);
            MergeGridLogic::BuildCompleteMessage(*buildable, Board::Book(), Board::Missions(), rewards);
            const Point tile = item->MainGridTile()->position;
            Board::CheckCompletedChallenges({.position = {tile.x, tile.y}, .builtHouse = buildable});
        }
    });
}

} // namespace

void GridItemManager::Describe(Type<GridItemManager>& type) {
    type.Base<GridItemTemplates>()
        .OptionalField("m_gridTileManager", &GridItemManager::m_gridTileManager)
        .Field("m_gridItemParent", &GridItemManager::m_gridItemParent)
        .Field("m_gridItemTemplate", &GridItemManager::m_gridItemTemplate)
        .Field("m_trailTemplate", &GridItemManager::m_trailTemplate)
        .Field("m_challengePassPointTemplate", &GridItemManager::m_challengePassPointTemplate)
        .Field("m_gridItemBubbleMB", &GridItemManager::m_gridItemBubbleMB)
        .Field("m_missingGridSprite", &GridItemManager::m_missingGridSprite)
        .Field("m_moveCurve", &GridItemManager::m_moveCurve)
        .Field("m_slowSpawnCurve", &GridItemManager::m_slowSpawnCurve)
        .Field("m_destroyCurve", &GridItemManager::m_destroyCurve)
        .Field("m_desaturateMaterial", &GridItemManager::m_desaturateMaterial)
        .Field("m_gridItemMaterial", &GridItemManager::m_gridItemMaterial)
        .Field("m_mergeEffect", &GridItemManager::m_mergeEffect)
        .Field("m_merge5Effect", &GridItemManager::m_merge5Effect)
        .Field("m_pickupTrustEffect", &GridItemManager::m_pickupTrustEffect)
        .Field("m_shovelEffect", &GridItemManager::m_shovelEffect)
        .Field("m_shovelSound", &GridItemManager::m_shovelSound)
        .Field("m_gridItemMergedSound", &GridItemManager::m_gridItemMergedSound);
}

const Handle<GridItemManager>& GridItemManager::Instance() {
    return *s_instance;
}

bool GridItemManager::CanAddGridItems() {
    // Init sets the flag, so this is false both without a board and on a board that is not
    // initialized yet.
    return Instance() && Instance()->m_canInitializeGridItems;
}

void GridItemManager::InstantiateNewGridItem(const TypeInfo& viewClass, Ref<GridItem> gridItem,
                                             Ptr<const GridTile> spawningTile, bool isNew) {
    // An item created before Init is skipped here without loss: Init goes through the saved items
    // and gives it its view then.
    if (CanAddGridItems()) {
        Instance()->AddGridItem(viewClass, gridItem, spawningTile, isNew);
    }
}

void GridItemManager::InstantiateNewChallengePassPoints(const Ref<ChallengePassPoint>& challengePassPoint) {
    if (!CanAddGridItems()) {
        return;
    }
    const Handle<ChallengePassPointMB> view =
        Clone(Instance()->m_challengePassPointTemplate, Instance()->m_gridItemParent);
    view->m_challengePassPoint = challengePassPoint;
    // The point's coordinates are turned into whole numbers first, as PointToVec3 takes a tile
    // position.
    view->GetTransform()->SetPosition(
        GridTileManager::PointToVec3({ToInt(challengePassPoint->x), ToInt(challengePassPoint->y)}));
}

void GridItemManager::InstantiateNewBubble(Ref<GridItemBubble> bubble, bool newBubble) {
    if (CanAddGridItems()) {
        Instance()->AddBubble(bubble, newBubble);
    }
}

void GridItemManager::DestroyViewsOf(const GridItemList& gridItems) {
    // Needs a manager but not a finished Init. Before that the list has no views, and the call
    // does nothing.
    if (const Handle<GridItemManager>& registry = Instance()) {
        registry->DestroyGridItemMBs(gridItems);
    }
}

void GridItemManager::Init() {
    // The flag and the subscriptions have to come before the two Initialize calls. Those announce
    // the saved items and bubbles, and without a listener, or with the flag still false, no views
    // would be made.
    m_canInitializeGridItems = true;
    GridItemViewKind::SubscribeAll(*this);
    ChallengePassPoint::ChallengePassPointCreatedEvent.Add(this, InstantiateNewChallengePassPoints);
    GridItemBubble::GridItemBubbleCreatedEvent.Add(this, InstantiateNewBubble);
    if (const Handle<MainUIHelper> hud = MainUIHelper::Instance()) {
        hud->OnChestInfoWanted.Add(this, [](Ptr<const ChestData> chest) { ChestPopup::ShowFor(nullptr, chest); });
    }
    InitializeGridItems();
    InitializeGridBubbles();
}

Handle<GridItemMB> GridItemManager::FindGridItemMB(Ptr<const GridItem> gridItem) const {
    const Handle<GridItemMB> view = FindGridItemMBOrDefault(gridItem);
    // For callers that cannot go on without the view. Where a missing one is normal,
    // FindGridItemMBOrDefault returns an empty handle instead.
    if (!view) {
        throw InvalidOperationException(Format("The board has no view of {0}", gridItem));
    }
    return view;
}

Handle<GridItemMB> GridItemManager::FindGridItemMBOrDefault(Ptr<const GridItem> gridItem) const {
    // Handles whose view is already gone are passed over. The match is by the item object itself,
    // not by its ID.
    return FirstOrDefault(m_gridItemMBs, [gridItem](const auto& view) { return view && view->m_gridItem == gridItem; });
}

void GridItemManager::DestroyGridItemMB(Handle<GridItemMB> gridItemMB) {
    if (gridItemMB) {
        // Taken off the list before the event is raised, so that listeners see the list without
        // it. An empty handle raises nothing.
        Unregister(*gridItemMB);
        gridItemMB->Owner()->Destroy();
        OnGridItemListModified.Raise();
    }
}

void GridItemManager::DestroyGridItemMB(const Ref<GridItem>& gridItem) {
    // An item without a view, such as one whose design is unknown, simply has nothing to destroy.
    DestroyGridItemMB(FindGridItemMBOrDefault(gridItem));
}

void GridItemManager::DestroyGridItemMBs(const GridItemList& gridItems) {
    for (const Ref<GridItem>& item : gridItems) {
        DestroyGridItemMB(item);
    }
}

void GridItemManager::MoveThenDestroyGridItemMBs(const GridItemList& gridItems, Ptr<const GridTile> movePosition) {
    for (const Ref<GridItem>& item : gridItems) {
        if (const Handle<GridItemMB> view = FindGridItemMBOrDefault(item)) {
            // The view leaves the list before it sets off. It stays visible during the flight, but
            // lookups no longer find it and it cannot be clicked.
            Unregister(*view);
            // The one that stands on the tile is there at once, and waits for the others.
            const float wait = item->MainGridTile() == movePosition ? m_destroyCurve.Duration() : 0;
            view->Move(movePosition, &m_destroyCurve, [wait](GridItemMB& arrived) { arrived.Owner()->Destroy(wait); });
            OnGridItemListModified.Raise();
        }
    }
}

Vector3 GridItemManager::GetGridItemPos(const GridItem& gridItem) const {
    return GetGridItemPos(gridItem.gridTiles);
}

Vector3 GridItemManager::GetGridItemPos(Ptr<const GridTile> gridTile) const {
    return m_gridTileManager->GetTilePosConverted(gridTile);
}

Vector3 GridItemManager::GetGridItemPos(const GridTileList& gridTiles) const {
    return m_gridTileManager->GetTilePosConverted(gridTiles);
}

void GridItemManager::OnWake() {
    *s_instance = this;
}

void GridItemManager::OnDestroy() {
    // Another manager may have taken over in its OnWake before this one is destroyed. Its entry
    // must not be cleared.
    if (*s_instance == this) {
        *s_instance = nullptr;
    }
}

void GridItemManager::InitializeGridItems() {
    const GridItemList items = ItemsOn(Board::Items());
    // One item that cannot be shown leaves the rest of the island whole.
    for (const Ref<GridItem>& item : items) {
        Guarded(this, [&] { GridItem::CallEventInitializeExisting(item); });
    }
    // The reports follow the creation of the views, and no request is sent when there is nothing
    // to report.
    if (const GridItemList built = Where(items, IsUnreportedBuild); !built.empty()) {
        ReportBuilds(built);
    }
}

void GridItemManager::InitializeGridBubbles() {
    // A copy, so that a change to the save's list while a bubble is being set up cannot upset the
    // loop below.
    const std::vector<Ref<GridItemBubble>> bubbles = GridSaveData::Instance().bubbles;
    OrderedMap<int, Point>& positions = SaveManager::ClientSaveInstance().m_bubblePositions;
    // Drops remembered positions of bubbles that no longer exist: with positions for 3 and 7 but
    // only bubble 7 in the save, 3 is erased. The loop runs over a copy because erasing from the
    // map would invalidate its own iterator.
    for (const auto& [id, position] : OrderedMap<int, Point>(positions)) {
        if (!Any(bubbles, [&](const auto& bubble) { return bubble->BubbleId == id; })) {
            positions.erase(id);
        }
    }
    for (const Ref<GridItemBubble>& bubble : bubbles) {
        GridItemBubble::InitializeExisting(bubble);
    }
}

void GridItemManager::AddGridItem(const TypeInfo& viewClass, const Ref<GridItem>& gridItem,
                                  Ptr<const GridTile> spawningTile, bool isNew) {
    // A design that this build does not know, as a newer or a damaged save can name, has nothing to show. The item
    // stays in the save as it is, in case a later build knows it.
    if (!GridItemScriptable::Instances.ContainsKey(gridItem->ComponentDataId())) {
        Log::Error(Format("The board leaves out {0}: it knows no design {1}.", gridItem, gridItem->ComponentDataId()));
        return;
    }
    // The caller picks the class at run time, and it has to derive from GridItemMB.
    const Ref<GridItemMB> view = Cast<GridItemMB>(viewClass.Create());
    Clone(m_gridItemTemplate, m_gridItemParent)->Add(view);
    // The item must be bound before PlaceNewView, which reads its tiles from the view.
    view->BindGridItem(gridItem);

    // The search includes inactive children, so that a controller on a switched-off part of the
    // template is found too.
    const auto controller = view->FindInChildren<GridItemMBController>(Inactive::Include);
    controller->Init(m_gridTileManager, view);
    view->m_controller = controller;
    PlaceNewView(*view, spawningTile, isNew);

    // The view is listed once it is complete, so an exception on the way leaves no half-made
    // entry. The events come last, so that their listeners can already find it.
    m_gridItemMBs.emplace_back(view);
    controller->OnTouchUpSlow.Add(this, &GridItemManager::TouchUpSlowCallback);
    controller->OnTouchUpQuick.Add(this, &GridItemManager::TouchUpQuickCallback);
    controller->OnTouchDownSlow.Add(this, &GridItemManager::TouchDownSlowCallback);
    OnGridItemAdded.Raise(view);
    OnGridItemListModified.Raise();
}

void GridItemManager::PlaceNewView(GridItemMB& view, Ptr<const GridTile> spawningTile, bool isNew) {
    // The position comes from all of the item's tiles, while mainTile below comes from its main
    // tile alone. The two can differ for an item that covers several.
    const Vector3 home = GetGridItemPos(*view.m_gridItem);
    const Vector3 start = spawningTile ? GridTileManager::PointToVec3(spawningTile->position) : home;
    view.GetTransform()->SetPosition(start);
    if (spawningTile) {
        view.MoveToSpawnPoint(spawningTile);
    }
    // Items from the save go straight to their place. The effect, the trail, the camera move and
    // the animation are for new ones.
    if (!isNew) {
        return;
    }
    GridItemUI::CreateGridItemUI(m_gridItemUI_SpawnEffect, view);
    const Vector3 mainTile = GetGridItemPos(view.m_gridItem->MainGridTile());
    // Only the distance across the board counts, so the depth is left out. An item that comes from
    // a tile 1 unit away gets a trail, as 1 is at least 0.05.
    if (glm::distance(Vector2(start), Vector2(mainTile)) >= MinFlightDistance) {
        Clone(m_trailTemplate, view.GetTransform());
        if (!IsInSight(mainTile)) {
            // The first landing of a batch starts the routine and supplies the source, and later
            // ones in the same frame just join the list. Three items thrown out of sight together
            // thus cause one camera move. The routine waits a frame before it reads the list, so
            // this landing can be added after the start.
            if (m_landingsOutOfSight.empty()) {
                m_landingSource = start;
                StartRoutine(ShowLandings());
            }
            m_landingsOutOfSight.push_back(mainTile);
        }
    }
    // MoveToSpawnPoint may have set the view moving, so this choice has to come after it.
    view.PlayAnimation(view.IsMoving() ? "Thrown" : "Spawned");
}

Routine GridItemManager::ShowLandings() {
    // Gives the other items thrown in this frame time to join the list.
    co_await NextFrame();
    // Emptying the list lets the next throw start a new routine. It is done before the early
    // returns, or a skipped camera move would leave old entries behind and no later one would
    // start.
    const std::vector<Vector3> landings = std::exchange(m_landingsOutOfSight, {});
    const Handle<TargetCamera> mover = TargetCamera::Instance();
    Camera& camera = *Camera::Main();
    // The widening below works on the orthographic size, so it has no meaning for another
    // projection.
    if (!mover || !camera.IsOrthographic()) {
        co_return;
    }
    // Where they came from stays in sight with them, when the view can be widened that far.
    Vector2 low(camera.WorldToViewport(m_landingSource));
    // From here low and high grow into the box, in viewport coordinates, that holds the source and
    // all the landings. Values below 0 or above 1 are expected, as the landings lie out of sight.
    Vector2 high = low;
    for (const Vector3& landing : landings) {
        low = glm::min(low, Vector2(camera.WorldToViewport(landing)));
        high = glm::max(high, Vector2(camera.WorldToViewport(landing)));
    }
    // This is 0.95 - 0.05 = 0.9 of the view's width and 0.85 - 0.12 = 0.73 of its height.
    const Vector2 room = SightTo - SightFrom;
    // The tighter direction decides. A box 1.35 wide and 0.365 high needs 1.35 / 0.9 = 1.5 and
    // 0.365 / 0.73 = 0.5, so the result is 1.5 * 1.1 = 1.65, and a size of 5 becomes 8.25. The 1.0
    // keeps a small box from zooming the view in.
    const float widen = std::max({1.0f, (high.x - low.x) / room.x, (high.y - low.y) / room.y}) * LandingSlack;
    const Handle<TouchCameraController> controller = camera.Owner()->Find<TouchCameraController>();
    const float size = camera.OrthographicSize() * widen;
    // The view cannot be widened that far, so the source is given up and the camera goes to the
    // average position of the landings. Without a controller there is no limit to respect.
    if (controller && size > controller->MaxZoom()) {
        Vector3 sum;
        for (const Vector3& landing : landings) {
            sum += landing;
        }
        mover->FocusInViewPort(sum / static_cast<float>(landings.size()), {}, LandingDistFromMiddle);
        co_return;
    }
    // Brings the middle of the box to the middle of the part left to the board, which is (0.5,
    // 0.485) and not the centre of the screen. With the box's middle at (1.2, 0.585), the camera
    // moves right by 0.7 of the view's width and up by 0.1 of its height, both measured at the
    // present zoom.
    const Vector3 shift =
        camera.ViewportToWorld({(low + high) / 2.0f, 0}) - camera.ViewportToWorld({(SightFrom + SightTo) / 2.0f, 0});
    mover->MoveToTarget(mover->GetTransform()->Position() + shift, {.targetDistance = size});
}

void GridItemManager::Unregister(GridItemMB& view) {
    std::erase(m_gridItemMBs, Handle<GridItemMB>(&view));
    // The view can live on for a while, as in MoveThenDestroyGridItemMBs, and must not take clicks
    // then.
    view.m_controller->m_clickable = false;
    // An answer can take an item out of the player's hand.
    if (view.m_controller->IsDragging()) {
        view.m_controller->SetIsPressed(false);
        // The release that would normally clear the highlights may not come for this view any
        // more.
        RemoveObjectHighlightForAllGridItems();
    }
}

void GridItemManager::AddBubble(const Ref<GridItemBubble>& bubble, bool newBubble) {
    // It stays in the save as it came, in case a later build knows what it holds.
    if (const auto fault = bubble->Fault()) {
        RecordChecks::SetAside(Format("bubble {0}", bubble->BubbleId), *fault);
        return;
    }
    const OrderedMap<int, Point>& positions = SaveManager::ClientSaveInstance().m_bubblePositions;
    // A position remembered on this device takes precedence over the one in the bubble.
    if (positions.contains(bubble->BubbleId)) {
        bubble->position = positions.At(bubble->BubbleId);
    }
    // A bubble without a position goes where the centre of the view meets the board. That point
    // may not exist, so the result is tested.
    const std::optional<Vector3> target =
        bubble->position ? GridTileManager::PointToVec3(*bubble->position) : m_gridTileManager->GetCenterHitPoint();
    if (!target) {
        throw InvalidOperationException(
            "Could not get center gridPlane with raycast, either bug or if this message happens often it is a normal "
            "case which should be handled.");
    }
    const Handle<GridItemBubbleMB> view = Clone(m_gridItemBubbleMB, m_gridItemParent);
    view->m_itemBubble = bubble;
    view->Move(*target);
    // Bubbles restored on loading leave the camera alone; otherwise each of them would pull it
    // along.
    if (newBubble) {
        TargetCamera::Instance()->MoveToTarget(*target, {.targetDistance = -1, .waitUntilCanMove = true});
    }
}

void GridItemManager::TouchDownSlowCallback(Handle<GridItemMB> gridItemMB) {
    ObjectHighlightRelevantGridItems(std::move(gridItemMB), false);
}

void GridItemManager::TouchUpQuickCallback(Handle<GridItemMB> gridItemMB, Vector3 position) {
    HandleTouchUpQuick(*gridItemMB, position);
}

void GridItemManager::TouchUpSlowCallback(Handle<GridItemMB> gridItemMB, Vector3 position) {
    HandleTouchUpSlow(*gridItemMB, position);
    // The highlights from the slow press are cleared after the drop is resolved, and also in
    // delete mode, where HandleTouchUpSlow does nothing.
    RemoveObjectHighlightForAllGridItems();
}

// A tap is judged by the tile under the touch, not by the item's own tiles. It does nothing in
// delete mode, off the board, or on a tile that is locked for input.
void GridItemManager::HandleTouchUpQuick(GridItemMB& gridItemMB, Vector3 position) const {
    if (StateManager::HasState(CustomStates::MERGE_DELETE_MODE)) {
        return;
    }
    const int64_t itemId = gridItemMB.m_gridItem->Id;
    const Handle<GridTileMB> tileView = m_gridTileManager->GetTileAtPoint(position);
    if (!tileView) {
        Log::Info(Format("HandleTouchUpQuick itemId: {0}", itemId));
    } else if (const Ptr<const GridTile> tile = tileView->m_gridTile; !Board::IsLockedForInput(tile)) {
        Log::Info(Format("HandleTouchUpQuick itemId: {0} tileId: {1} tilePos: {2}", itemId, tile->Id, tile->position));
        gridItemMB.Click(Board::Items(), Board::Work());
    }
}

void GridItemManager::HandleTouchUpSlow(GridItemMB& gridItemMB, Vector3 position) {
    // In delete mode a release must not move or merge the item, so no drop is made.
    if (!StateManager::HasState(CustomStates::MERGE_DELETE_MODE)) {
        Drop(*this, gridItemMB).Resolve(position);
    }
}

} // namespace Velmor
