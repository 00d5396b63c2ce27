/*
 * Builds and removes the scene objects that cover areas of the board, one holder for each cloud or
 * area for sale. A factory creates the holder, stores its area and lays a piece on every tile; an
 * accessible area also gets a sign. A tap on the sign is handed to the nearest piece, so sign and
 * pieces lead to the same action. Unlocking hides the sign, plays the pieces' animations and then
 * destroys the holder. Both holders share the templates at the top for this work.
 */
#include "client/merge/areas/AreaHolders.h"

#include "client/frame/input/EventSystemController.h"
#include "client/merge/areas/CloudLockManager.h"
#include "client/merge/areas/StarterAreas.h"
#include "client/merge/grid/GridTileManager.h"
#include "engine/data/buyables/BoardBuyables.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/save/GridSaveData.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/missions/MissionContainer.h"
#include "engine/state/resources/Inventory.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Instantiate.h"
#include "platform/scene/Log.h"

namespace Velmor {
namespace {

// Added to the pieces and signs of areas for sale, while clouds get no offset, so the two stay
// apart in depth where they overlap.
constexpr Vector3 BehindClouds{0, 0, 2};
// Keeps the holder a tenth longer than its slowest piece, so no animation is cut off at its last
// frame.
constexpr float LingerFactor = 1.1f;

// True only if the tile and its eight neighbours, diagonals included, all belong to the area. In
// an area of three by three tiles that holds for the middle one alone; any tile on the rim has a
// neighbour outside.
bool IsInside(const GridTileSet& area, const GridTile& tile) {
    for (int y = tile.Y() - 1; y <= tile.Y() + 1; ++y) {
        for (int x = tile.X() - 1; x <= tile.X() + 1; ++x) {
            if (!area.contains(GridTile::GetTile(x, y))) {
                return false;
            }
        }
    }
    return true;
}

// Makes one piece per tile, in the order of the set, each a child of the holder. Setup gets the
// result of IsInside, so a piece can tell the rim of its area from the interior.
template <class Piece>
std::vector<Handle<Piece>> LayPieces(const Handle<Piece>& original, const GridTileSet& tiles, Vector3 offset,
                                     const Handle<Transform>& parent, const Handle<CloudLockManager>& manager) {
    std::vector<Handle<Piece>> pieces;
    for (const Ptr<const GridTile> tile : tiles) {
        const Handle<Piece> piece = Clone(original, parent);
        piece->GetTransform()->SetPosition(GridTileManager::PointToVec3(tile->position) + offset);
        piece->Setup(manager, tile, IsInside(tiles, *tile));
        pieces.push_back(piece);
    }
    return pieces;
}

// Null for an empty list; the earlier piece wins where two are equally far.
template <class Piece>
Handle<Piece> NearestTo(const Component& marker, const std::vector<Handle<Piece>>& pieces) {
    const auto nearest = std::ranges::min_element(pieces, {}, [&](const Handle<Piece>& piece) {
        return glm::distance(piece->GetTransform()->Position(), marker.GetTransform()->Position());
    });
    return nearest == pieces.end() ? nullptr : *nearest;
}

// Unlocks all pieces at once. DoUnlock starts a piece's animation and returns its length, and the
// longest one sets the timing: with lengths of 1 and 2, input is blocked for 2 and the holder goes
// after 2.2.
template <class Piece>
void ClearAway(Component& holder, const Handle<Component>& marker, const std::vector<Handle<Piece>>& pieces) {
    // An area that was never accessible has no sign.
    if (marker) {
        marker->Owner()->SetActive(false);
    }
    float longest = 0;
    for (const Handle<Piece>& piece : pieces) {
        longest = std::max(longest, piece->DoUnlock());
    }
    holder.Owner()->Destroy(longest * LingerFactor);
    EventSystemController::StartDisableInputTimer(longest);
}

} // namespace

void CloudAreaHolder::Describe(Type<CloudAreaHolder>& type) {
    type.Base<Component>();
}

Handle<CloudAreaHolder> CloudAreaHolder::InstantiateCloudAreaHolder(
    Ptr<Transform> parent, const CloudAreaRecord& record, const Handle<CloudAreaUI>& markerTemplate, Point markerPoint,
    const Handle<CloudLockManager>& manager, const Handle<CloudAreaMB>& pieceTemplate) {
    const Handle<CloudAreaHolder> holder = SceneObject::Create("CloudAreaHolder", parent)->Add<CloudAreaHolder>();
    // Must come first, as both the pieces and the sign are made from the stored area.
    holder->m_cloudArea = record.area;
    holder->CreateCloudAreaMbs(manager, pieceTemplate);
    if (record.isAccessible) {
        holder->CreateUI(markerTemplate, markerPoint);
        // Has to follow CreateCloudAreaMbs, since it only reaches pieces that already exist.
        holder->ToggleClick(CloudAreaMB::State::Unlocked);
    }
    return holder;
}

// For a cloud that becomes accessible after it was built. The test for an existing sign makes
// repeated calls harmless. The click state of the pieces is left alone; that is up to ToggleClick.
void CloudAreaHolder::CreateUIHolder(const CloudAreaRecord& record, const Handle<CloudAreaUI>& markerTemplate,
                                     Point markerPoint) {
    if (record.isAccessible && !m_cloudAreaUI) {
        CreateUI(markerTemplate, markerPoint);
    }
}

void CloudAreaHolder::ToggleClick(CloudAreaMB::State state) {
    for (const Handle<CloudAreaMB>& piece : m_cloudAreaMbs) {
        piece->m_canClick = state;
    }
}

// Needs the sign, so the cloud must be accessible before this is called.
void CloudAreaHolder::SetCanUnlock() {
    m_cloudAreaUI->UpdateCloudLock(m_cloudAreaUI->m_unlockedSpriteRef);
    for (const Handle<CloudAreaMB>& piece : m_cloudAreaMbs) {
        piece->Highlight();
    }
}

void CloudAreaHolder::PlayUnlockAnimation() {
    ClearAway(*this, m_cloudAreaUI, m_cloudAreaMbs);
}

Handle<CloudAreaMB> CloudAreaHolder::GetCloudAreaMBAtUI() const {
    return NearestTo(*m_cloudAreaUI, m_cloudAreaMbs);
}

void CloudAreaHolder::OnStart() {
    MissionContainer::OnMissionCompleted.Add(this, &CloudAreaHolder::OnMissionCompleted);
}

void CloudAreaHolder::CreateCloudAreaMbs(const Handle<CloudLockManager>& manager,
                                         const Handle<CloudAreaMB>& pieceTemplate) {
    m_cloudAreaMbs = LayPieces(pieceTemplate, m_cloudArea->gridTiles, Vector3(0), GetTransform(), manager);
}

void CloudAreaHolder::CreateUI(const Handle<CloudAreaUI>& markerTemplate, Point markerPoint) {
    m_cloudAreaUI = CloudAreaUI::CreateCloudAreaUI(markerTemplate, GridTileManager::PointToVec3(markerPoint),
                                                   m_cloudArea->playerLevel, m_cloudArea->trustCharacterLevel,
                                                   m_cloudArea->trustCharacterId);
    m_cloudAreaUI->GetTransform()->SetParent(GetTransform());
    // The nearest piece is looked up at the time of the tap, not when the sign is made.
    m_cloudAreaUI->Require<OnMouseBehaviour>()->MouseUpEvent.Add(this, [this] { GetCloudAreaMBAtUI()->Tap(); });
}

void CloudAreaHolder::OnMissionCompleted(Ptr<const MissionDescription> mission) {
    if (mission->MissionType != MissionType::TrustLevelReached) {
        return;
    }
    for (const Ref<CloudAreaRecord>& record : GridSaveData::Instance().cloudAreas) {
        if (record->area == m_cloudArea && CloudLockManager::CanLift(*record)) {
            Log::Info("UPDATE CLOUDAREAHOLDER");
        }
    }
}

void LockedAreaHolder::Describe(Type<LockedAreaHolder>& type) {
    type.Base<Component>();
}

Handle<LockedAreaHolder> LockedAreaHolder::InstantiateLockedAreaHolder(
    Ptr<Transform> parent, const LockedAreaRecord& record, const Handle<LockedAreaUI>& markerTemplate,
    Point markerPoint, const Handle<CloudLockManager>& manager, const Handle<LockedAreaMB>& pieceTemplate) {
    const Handle<LockedAreaHolder> holder = SceneObject::Create("LockedAreaHolder", parent)->Add<LockedAreaHolder>();
    holder->m_lockedArea = record.area;
    // The sign may come before the pieces, because they are only searched once it is tapped. The
    // stored area must already be set, as the sign reads its price.
    holder->CreateUI(record, markerTemplate, markerPoint);
    holder->CreateLockedAreaMbs(manager, pieceTemplate);
    return holder;
}

// Guards the private overload, which makes the sign without any test of its own.
void LockedAreaHolder::CreateUI(const LockedAreaRecord& record, const Handle<LockedAreaUI>& markerTemplate,
                                Point markerPoint) {
    if (record.isAccessible && !m_lockedAreaUI) {
        CreateUI(markerTemplate, markerPoint);
    }
}

void LockedAreaHolder::PlayUnlockAnimation() {
    ClearAway(*this, m_lockedAreaUI, m_lockedAreaMbs);
}

Handle<LockedAreaMB> LockedAreaHolder::GetLockAreaMBAtUI() const {
    return NearestTo(*m_lockedAreaUI, m_lockedAreaMbs);
}

void LockedAreaHolder::OnStart() {
    const Ref<ResourceRecord> orbs =
        ResourceSaveData::Instance().inventory->GetRecord(Resource::instances["expansionorb"]);
    // The arguments are ignored because UpdatePriceBar reads the current amount afresh, for gains
    // and losses alike.
    const auto update = [this](ResourceRecord&, int) { UpdatePriceBar(); };
    orbs->OnResourceAdded.Add(this, update);
    orbs->OnResourceRemoved.Add(this, update);
}

void LockedAreaHolder::CreateLockedAreaMbs(const Handle<CloudLockManager>& manager,
                                           const Handle<LockedAreaMB>& pieceTemplate) {
    m_lockedAreaMbs = LayPieces(pieceTemplate, m_lockedArea->gridTiles, BehindClouds, GetTransform(), manager);
}

// A bonus island has a sign of its own kind, made without amount or price; other areas show how
// much of the price the player holds.
void LockedAreaHolder::CreateUI(const Handle<LockedAreaUI>& markerTemplate, Point markerPoint) {
    const Vector3 position = GridTileManager::PointToVec3(markerPoint) + BehindClouds;
    m_lockedAreaUI = m_lockedArea->buyable->IsBonusIsland()
                         ? LockedAreaUI::InstantiateLockedAreaBonusIslandUI(markerTemplate, position)
                         : LockedAreaUI::InstantiateLockedAreaUI(markerTemplate, position, AmountHeld(), Price());
    m_lockedAreaUI->UpdateFreeWorkersNeeded(StarterOf(*m_lockedArea)->m_freeWorkersNeeded);
    m_lockedAreaUI->GetTransform()->SetParent(GetTransform());
    m_lockedAreaUI->Require<OnMouseBehaviour>()->MouseUpEvent.Add(this, [this] { GetLockAreaMBAtUI()->Tap(); });
}

void LockedAreaHolder::UpdatePriceBar() {
    // The listeners are added whether or not there is a sign, so it may still be missing here. A
    // bonus island has no price to fill.
    if (m_lockedAreaUI && !m_lockedArea->buyable->IsBonusIsland()) {
        m_lockedAreaUI->UpdateFillBar(AmountHeld(), Price());
    }
}

// Counts the resource named in the base cost.
float LockedAreaHolder::AmountHeld() const {
    const Inventory& inventory = *ResourceSaveData::Instance().inventory;
    return static_cast<float>(inventory.GetAmount(m_lockedArea->buyable->baseCost.resource));
}

// Asks the buyable for its present cost on each call instead of using baseCost, as the cost is
// worked out from the saved buyables.
float LockedAreaHolder::Price() const {
    return static_cast<float>(m_lockedArea->buyable->Cost(*BuyableSaveData::Instance().buyableContainer).amount);
}

} // namespace Velmor
