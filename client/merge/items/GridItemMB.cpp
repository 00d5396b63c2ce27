/*
 * Forms the base of the item views on the board: it binds a GridItem to its sprite and figure,
 * mirrors the lock state, and handles movement and highlights. BindGridItem comes first, as almost
 * everything else reads m_gridItem, m_spriteRenderer or m_figure. The moves all meet in StartMove,
 * which runs MoveRoutine or jumps, and both ways end in Arrive. The board state remains the
 * authority: positions, scale and locks are worked out from the item's main tile and the save
 * data.
 */
#include "client/merge/items/GridItemMB.h"

#include "client/designdata/board/GridItemScriptable.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/merge/grid/Board.h"
#include "client/merge/grid/GridItemManager.h"
#include "client/merge/grid/GridTileManager.h"
#include "client/merge/grid/TileScenery.h"
#include "client/merge/items/GridItemFigure.h"
#include "client/merge/overlays/GridItemUI.h"
#include "client/merge/touch/GridItemMBController.h"
#include "core/Lists.h"
#include "engine/data/board/items/SpecialItemData.h"
#include "engine/logic/areas/LockedTileLogic.h"
#include "engine/logic/board/SpawnLogic.h"
#include "engine/save/GridSaveData.h"
#include "engine/state/board/items/ProductionFarm.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/FrameTime.h"
#include "platform/world/SpriteRenderer.h"

namespace Velmor {
namespace {

PerRun<bool> s_delayInAir;

GridItemManager& Registry() {
    return *GridItemManager::Instance();
}

/// The middle of the tiles that the item covers from that main tile.
Vector3 PositionAt(const GridItem& item, Ptr<const GridTile> mainTile) {
    const GridTileList tiles = item.GetGridTilesNeededToPlaceAt(mainTile).neededGridTiles;
    return GridTileManager::PointsToVec3(Select(tiles, [](Ptr<const GridTile> tile) { return tile->position; }));
}

void HideIfMade(const Handle<GridItemUI>& overlay) {
    if (overlay) {
        overlay->Hide();
    }
}

// The parameters are taken by value because the coroutine outlives the call that starts it; a
// reference could dangle after the wait.
Routine CallAfter(float seconds, std::function<void()> callback) {
    co_await Seconds(seconds);
    callback();
}

} // namespace

void GridItemMB::Describe(Type<GridItemMB>& type) {
    type.Base<Component>();
}

const GridItemTemplates& GridItemMB::Templates() {
    return Registry();
}

// One flag shared by all item views, not one for each; MoveToSpawnPoint reads it to choose the
// slow curve.
bool GridItemMB::DelayInAir() {
    return *s_delayInAir;
}

void GridItemMB::SetDelayInAir(bool delay) {
    *s_delayInAir = delay;
}

// The order matters. The name is read before the reference is moved away, the renderer has to be
// found before the sprite and the lock material are set on it, and the hook for derived classes
// comes last so that they find everything in place.
void GridItemMB::BindGridItem(Ref<GridItem> gridItem) {
    Owner()->SetName(gridItem->ToString());
    m_gridItem = std::move(gridItem);
    m_spriteRenderer = FindInChildren<SpriteRenderer>();
    m_figure = Require<GridItemFigure>();
    SetSprite();
    UpdateLockState();
    OnBindingInitialized();
}

void GridItemMB::DestroyGridItemMB() {
    Registry().DestroyGridItemMB(Handle<GridItemMB>(this));
}

void GridItemMB::Click(GridTileItems&, WorkManager&) {
    PlayAnimation("Tap");
}

AssetReference GridItemMB::SpriteReference() const {
    return GridItemScriptable::Instances[m_gridItem->ComponentDataId()]->GetAssetReferenceSprite();
}

void GridItemMB::SetSprite() {
    const AssetReference sprite = SpriteReference();
    if (!sprite.IsValid()) {
        return;
    }
    ContentLoader::ReleaseSprite(m_spriteRenderer);
    ContentLoader::SetSprite(sprite, m_spriteRenderer);
    // Binding also comes through here, and there may be no controller at that point.
    if (m_controller) {
        m_controller->FitToSprite();
    }
}

std::optional<AssetReference> GridItemMB::GetUICollectNotifSprite() const {
    const Ref<IDepleteable> depleting = As<IDepleteable>(m_gridItem);
    // On its last charge an item announces what it leaves behind when depleted, ahead of what is
    // waiting. Production farms are excepted and go on to the waiting items.
    if (depleting && depleting->LastCharge() && depleting->OnDepleteSpawn() && !Is<ProductionFarm>(m_gridItem)) {
        return Board::IconOf(*depleting->OnDepleteSpawn());
    }
    if (!m_gridItem->HasUnspawnedItems()) {
        return std::nullopt;
    }
    // A material that waits at least twice goes before the last item in the list. With A a
    // material, the list A, A, B shows A, while A, B shows B. Both value() and back() rely on the
    // check above.
    const GridItemDataList& waiting = m_gridItem->unspawnedItems.value();
    const Ptr<const GridItemData> material = FirstOrDefault(waiting, [&](Ptr<const GridItemData> design) {
        return SpawnLogic::IsMaterial(design) && std::ranges::count(waiting, design) >= 2;
    });
    return Board::IconOf(material ? *material : *waiting.back());
}

void GridItemMB::SetSpriteSortingLayerAndOrder(const std::string& sortingLayerName, int sortingOrder) {
    m_spriteRenderer->SetLayer(sortingLayerName);
    m_spriteRenderer->SetOrder(sortingOrder);
}

void GridItemMB::UpdateScale() {
    const GridTileList tiles = m_gridItem->GetGridTilesNeededToPlaceAt(m_gridItem->MainGridTile()).neededGridTiles;
    // Scale follows the farthest offset from the first tile, plus one. Two tiles side by side
    // reach (1, 0) and give a scale of (2, 1, 1); a block of two by two gives (2, 2, 2).
    Point reach;
    for (const Ptr<const GridTile> tile : tiles) {
        const Point offset = tile->position - tiles.front()->position;
        reach = {std::max(reach.x, std::abs(offset.x)), std::max(reach.y, std::abs(offset.y))};
    }
    GetTransform()->SetLocalScale(Vector3(reach.x + 1, reach.y + 1, std::min(reach.x, reach.y) + 1));
}

void GridItemMB::UpdateLockState() {
    const GridSaveData& board = GridSaveData::Instance();
    const Ptr<const GridTile> tile = m_gridItem->MainGridTile();
    SetLockState({.inCloudArea = LockedTileLogic::IsCloudLocked(tile, board.cloudAreas),
                  .inLockedArea = LockedTileLogic::IsInLockedArea(tile, board.lockedAreas),
                  .onBlockedTile = LockedTileLogic::IsBlocked(tile, board.blockedTiles),
                  .updateActiveState = true});
}

void GridItemMB::SetLockState(ItemLock lock) {
    // Each of the three locks turns the item grey, but only clouds and locked areas hide it. An
    // item on a blocked tile stays visible.
    m_isLocked = lock.inCloudArea || lock.inLockedArea || lock.onBlockedTile;
    if (lock.updateActiveState) {
        Owner()->SetActive(!lock.inCloudArea && !lock.inLockedArea);
    }
    UpdateRendererMaterials();
}

void GridItemMB::UpdateRendererMaterials(std::optional<bool> forceDesaturate) {
    // Forcing can only add grey: passing false does not bring back the colour of a locked item.
    const bool grey = m_isLocked || ShouldUseDesaturateMaterialEvenIfUnlocked() || forceDesaturate.value_or(false);
    m_spriteRenderer->SetSharedMaterial(grey ? Registry().m_desaturateMaterial : Registry().m_gridItemMaterial);
    UpdateRelatedRendererMaterials(grey);
}

void GridItemMB::CheckObstacle() {
    if (!m_gridItem->Obstacle()) {
        return;
    }
    // The blocked list is updated before the test below, so the state is right even when there are
    // no views left to refresh.
    const GridTileList opened = LockedTileLogic::UpdateBlockedList(
        m_gridItem->MainGridTile(), GridSaveData::Instance().blockedTiles, Board::Items(), Board::Book());
    // An answer may come after the board has been left.
    if (!GridItemManager::CanAddGridItems()) {
        return;
    }
    for (const Ptr<const GridTile> tile : opened) {
        Registry().m_gridTileManager->GetGridTileMB(tile)->FindInChildren<TileScenery>()->Unblock();
        // An opened tile may hold no item with a view; only its scenery changes then.
        if (const Handle<GridItemMB> view = Registry().FindGridItemMBOrDefault(Board::Items().GetOr(tile))) {
            view->UpdateLockState();
        }
    }
}

void GridItemMB::Move(Ptr<const GridTile> newTile, Ptr<const Curve> curve, MoveCallback onComplete) {
    // Starts from where the view is now, for instance where a drag left it; the other overload
    // starts from a given tile.
    StartMove(GetTransform()->Position(), newTile, curve, std::move(onComplete));
}

void GridItemMB::Move(Ptr<const GridTile> startTile, Ptr<const GridTile> targetTile, Ptr<const Curve> curve,
                      MoveCallback onComplete) {
    StartMove(GridTileManager::PointToVec3(startTile->position), targetTile, curve, std::move(onComplete));
}

void GridItemMB::MoveToSpawnPoint(Ptr<const GridTile> spawningTile) {
    // The marker is placed on arrival and reads the main tile at that time, not the one known at
    // the start.
    Move(spawningTile, m_gridItem->MainGridTile(),
         DelayInAir() ? &Registry().m_slowSpawnCurve : &Registry().m_moveCurve,
         [](GridItemMB& view) { view.SpawnTileMarker(view.m_gridItem->MainGridTile()); });
}

void GridItemMB::ResetPos() {
    Move(m_gridItem->MainGridTile());
}

void GridItemMB::SpawnTileMarker(Ptr<const GridTile> spawnTile) const {
    const Handle<GridTileMB> tile = Registry().m_gridTileManager->GetGridTileMB(spawnTile);
    // The marker belongs to the tile, so it stays there if the item moves on. It does not inherit
    // the item's rotation that way, which is why the rotation is copied.
    const Handle<GridItemUI> marker =
        GridItemUI::CreateGridItemUI(Registry().m_gridItemUI_SpawnMarker, tile->GetTransform());
    marker->GetTransform()->SetRotation(GetTransform()->Rotation());
}

void GridItemMB::PlayAnimation(std::string_view trigger) {
    m_figure->Play(trigger);
}

void GridItemMB::LeanToward(Vector3 position) {
    m_figure->Lean(Vector2(position - GetTransform()->Position()));
}

void GridItemMB::StopLeaning() {
    m_figure->StandUp();
}

void GridItemMB::EnableTileHighlight() {
    if (!m_tileHighlight) {
        m_tileHighlight = GridItemUI::CreateGridItemUI(Registry().m_gridItemUI_TileHighlight, *this);
    }
    m_tileHighlight->Show();
}

void GridItemMB::DisableTileHighlight() {
    HideIfMade(m_tileHighlight);
}

void GridItemMB::EnableDragTileHighlight(const GridTileMB& tile) {
    // This highlight hangs beside the item, not under it, so that it can rest on a tile while the
    // item follows the drag. The parent is set again on each call because the item may have
    // changed its own.
    const Handle<Transform>& parent = GetTransform()->Parent();
    if (!m_draggingTileHighlight) {
        m_draggingTileHighlight = GridItemUI::CreateGridItemUI(Registry().m_gridItemUI_TileDragHighlight, parent);
    }
    m_draggingTileHighlight->GetTransform()->SetParent(parent);
    m_draggingTileHighlight->Show();
    m_draggingTileHighlight->GetTransform()->SetPosition(tile.GetTransform()->Position());
}

void GridItemMB::DisableSnappingTileHighlight() {
    HideIfMade(m_draggingTileHighlight);
}

void GridItemMB::EnableObjectHiglight() {
    if (!m_objectHiglight) {
        m_objectHiglight = GridItemUI::CreateGridItemUI(Registry().m_gridItemUI_ObjectHiglight, *this);
    }
    m_objectHiglight->Show();
}

void GridItemMB::DisableObjectHiglight() {
    HideIfMade(m_objectHiglight);
}

void GridItemMB::InvokeActionAfterTime(float waitTime, std::function<void()> callback) {
    StartRoutine(CallAfter(waitTime, std::move(callback)));
}

void GridItemMB::OnStart() {
    if (!SpriteReference().IsValid()) {
        ContentLoader::SetSprite(Registry().m_missingGridSprite, m_spriteRenderer);
    }
}

void GridItemMB::OnDestroy() {
    ContentLoader::ReleaseSprite(m_spriteRenderer);
    DisableTileHighlight();
    // As a sibling, the drag highlight would not go down with this object and has to be destroyed
    // explicitly.
    if (m_draggingTileHighlight) {
        m_draggingTileHighlight->Owner()->Destroy();
    }
}

void GridItemMB::StartMove(Vector3 start, Ptr<const GridTile> targetTile, Ptr<const Curve> curve,
                           MoveCallback onComplete) {
    const Vector3 target = PositionAt(*m_gridItem, targetTile);
    // An earlier move is stopped first, since two routines would both write the position and
    // advance the same clock.
    m_moveRoutine.Stop();
    m_isMoving = true;
    m_controller->SetInteractable(false);
    // An item that is switched off, as SetLockState does under clouds, skips the animation but
    // still gets its callback through Arrive.
    if (Owner()->IsActiveInHierarchy()) {
        m_moveRoutine =
            StartRoutine(MoveRoutine(start, target, curve ? *curve : Registry().m_moveCurve, std::move(onComplete)));
    } else {
        Arrive(target, onComplete);
    }
}

Routine GridItemMB::MoveRoutine(Vector3 start, Vector3 target, Curve curve, MoveCallback onComplete) {
    constexpr float SamePlace = 1e-4f;
    // The wait ends when the view stands on the target or the curve has run out. Arrive sets the
    // exact position, so a curve that stops short of 1 still ends on the tile.
    while (glm::distance(GetTransform()->Position(), target) > SamePlace &&
           m_animationTimePosition < curve.Duration()) {
        m_animationTimePosition += FrameTime::Delta();
        // A curve value of 0.25 puts the item a quarter of the way along; values above 1 are cut,
        // so it cannot fly past the target.
        GetTransform()->SetPosition(glm::mix(start, target, Clamp01(curve.Evaluate(m_animationTimePosition))));
        co_await NextFrame();
    }
    Arrive(target, onComplete);
}

void GridItemMB::Arrive(Vector3 target, const MoveCallback& onComplete) {
    GetTransform()->SetPosition(target);
    m_animationTimePosition = 0;
    // Cleared before the callback, because the callback may start another move, which sets the
    // flag again.
    m_isMoving = false;
    PlayAnimation("Moved");
    if (onComplete) {
        onComplete(*this);
    }
    // Reads the flag instead of passing true: if the callback has begun a new move, the item must
    // stay out of reach until that one arrives.
    m_controller->SetInteractable(!m_isMoving);
}

} // namespace Velmor
