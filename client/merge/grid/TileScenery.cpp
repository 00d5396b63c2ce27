/*
 * Dresses one board tile with sprites picked from its position alone, so that a tile looks the
 * same in every run. Dress asks the IslandGround above it for the kind of ground, then sets the
 * sprite and adds a cliff on the coast and weeds on a blocked tile. Unblock later fades out the
 * weeds that Dress kept.
 */
#include "client/merge/grid/TileScenery.h"

#include "core/Lists.h"
#include "engine/save/GridSaveData.h"
#include "platform/animation/Motion.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Instantiate.h"
#include "platform/world/SpriteRenderer.h"

namespace Velmor {
namespace {

/// The same for a point in every run, and without a pattern that the eye finds.
size_t Scatter(Point point) {
    // The casts make negative coordinates and overflow wrap in a defined way. The shift leaves 0
    // to 65535, and point (0, 0) gives 0.
    const uint32_t mixed = static_cast<uint32_t>(point.x) * 73856093U ^ static_cast<uint32_t>(point.y) * 19349663U;
    return (mixed * 2654435761U) >> 16;
}

// A tile is coast as soon as one neighbouring point has no tile.
bool IsCoast(Point point) {
    return Any(GridTile::NeighbourOffsets, [point](Point offset) { return !GridTile::GetTile(point + offset); });
}

} // namespace

void GroundKind::Describe(Type<GroundKind>& type) {
    type.Field("dark", &GroundKind::dark)
        .Field("light", &GroundKind::light)
        .Field("cliff", &GroundKind::cliff)
        .Field("patches", &GroundKind::patches);
}

bool GroundKind::Covers(Point point) const {
    const Vector2 position(point.x, point.y);
    // The rim belongs to the patch: one at (2, 3) with radius 1.5 covers (3, 4), about 1.41 away,
    // but not (4, 3).
    return patches.empty() ||
           Any(patches, [position](Vector3 patch) { return glm::distance(Vector2(patch), position) <= patch.z; });
}

void IslandGround::Describe(Type<IslandGround>& type) {
    type.Base<Component>().Field("m_kinds", &IslandGround::m_kinds);
}

const GroundKind& IslandGround::At(Point point) const {
    // The first match wins, so a kind without patches hides all those listed after it.
    return m_kinds.at(FindIndex(m_kinds, [point](const GroundKind& kind) { return kind.Covers(point); }));
}

void TileScenery::Describe(Type<TileScenery>& type) {
    type.Base<Component>()
        .Field("m_ground", &TileScenery::m_ground)
        .Field("m_coastTemplate", &TileScenery::m_coastTemplate)
        .Field("m_weedsTemplate", &TileScenery::m_weedsTemplate)
        .Field("m_unblockSeconds", &TileScenery::m_unblockSeconds);
}

void TileScenery::Dress(const GridTile& tile) {
    GetTransform()->SetRotation(Quaternion(1, 0, 0, 0));

    const GroundKind& kind = FindInParents<IslandGround>()->At(tile.position);
    const auto& choices = (tile.X() + tile.Y()) % 2 == 0 ? kind.light : kind.dark;
    // The lower bound of 1 avoids a division by zero. An empty list then makes at() throw.
    m_ground->SetSprite(choices.at(Scatter(tile.position) % std::max<size_t>(choices.size(), 1)));

    if (IsCoast(tile.position)) {
        Clone(m_coastTemplate, GetTransform())->Require<SpriteRenderer>()->SetSprite(kind.cliff);
    }
    if (GridSaveData::Instance().blockedTiles.contains(&tile)) {
        m_weeds = Clone(m_weedsTemplate, GetTransform());
        m_weeds->SetFlipX(Scatter(tile.position) % 2 == 0);
    }
}

void TileScenery::Unblock() const {
    if (m_weeds) {
        Animate(m_weeds, &SpriteRenderer::SetAlpha, m_weeds->GetColor().a, 0.0f, m_unblockSeconds);
        // The delay equals the length of the fade, so the weeds last until they are fully
        // transparent.
        m_weeds->Owner()->Destroy(m_unblockSeconds);
    }
}

} // namespace Velmor
