/*
 * Drives the look of one floor tile and its four walls: colours, skins, visibility and the
 * colliders that make walls touchable. OnWake has to run first, because it builds the table of
 * sides that the loops over the walls walk through. Original colours are read on first use and
 * kept, so that a reset can return to them after tinting. A door tile goes its own way: its wall
 * bodies and pillars are hidden when wall visibility is set, and its colliders are left alone.
 */
#include "client/shop/grid/ShopGridTile.h"

#include "platform/assets/Authoring.h"
#include "platform/input/Collider.h"
#include "platform/world/MeshRenderer.h"

namespace Velmor {

void WallMB::Describe(Type<WallMB>& type) {
    type.Field("m_topParent", &WallMB::m_topParent)
        .Field("m_wallRenderer", &WallMB::m_wallRenderer)
        .Field("m_wallParent", &WallMB::m_wallParent)
        .Field("m_pillarParent", &WallMB::m_pillarParent)
        .Field("m_pillarRenderer", &WallMB::m_pillarRenderer)
        .Field("m_wallShadowLeftRenderer", &WallMB::m_wallShadowLeftRenderer)
        .Field("m_wallShadowRightRenderer", &WallMB::m_wallShadowRightRenderer)
        .OptionalField("m_boxCollider", &WallMB::m_boxCollider);
}

void ShopGridTile::Describe(Type<ShopGridTile>& type) {
    type.Base<OnMouseBehaviour>()
        .Field("m_floorRenderer", &ShopGridTile::m_floorRenderer)
        .Field("m_wallParent", &ShopGridTile::m_wallParent)
        .Field("m_upWall", &ShopGridTile::m_upWall)
        .Field("m_downWall", &ShopGridTile::m_downWall)
        .Field("m_rightWall", &ShopGridTile::m_rightWall)
        .Field("m_leftWall", &ShopGridTile::m_leftWall)
        .Field("m_editRenderer", &ShopGridTile::m_editRenderer);
}

void ShopGridTile::OnWake() {
    OnMouseBehaviour::OnWake();
    // The table points at this tile's own members, so it holds good just as long as the tile stays
    // where it is in memory.
    m_walls = {{ShopOrientation::Up, &m_upWall},
               {ShopOrientation::Down, &m_downWall},
               {ShopOrientation::Left, &m_leftWall},
               {ShopOrientation::Right, &m_rightWall}};
}

Color ShopGridTile::GetColorFromMaterial(const MeshRenderer& renderer, size_t index) {
    return renderer.SharedMaterial(index).GetColor(Material::BaseColor);
}

void ShopGridTile::SetColorOnMaterial(MeshRenderer& renderer, const Color& color, size_t index) {
    renderer.GetMaterial(index).SetColor(Material::Tint, color);
}

Color ShopGridTile::FloorColor() const {
    return GetColorFromMaterial(*m_floorRenderer);
}

void ShopGridTile::SetFloorColor(const Color& color) {
    SetColorOnMaterial(*m_floorRenderer, color);
}

void ShopGridTile::ResetFloorColor() {
    SetFloorColor(OrgFloorColor());
}

// The renderers take their materials as they wake, after this tile: the first colours are read when first needed.
const Color& ShopGridTile::OrgFloorColor() {
    if (!m_orgFloorColor) {
        m_orgFloorColor = GetColorFromMaterial(*m_floorRenderer);
    }
    return *m_orgFloorColor;
}

const Color& ShopGridTile::OrgWallColor() {
    if (!m_orgWallColor) {
        // The Up wall's colour stands for all four sides, and ResetWalls gives it to each of them.
        m_orgWallColor = GetColorFromMaterial(*m_upWall.m_wallRenderer);
    }
    return *m_orgWallColor;
}

void ShopGridTile::SetWallColor(const Color& color, ShopOrientation orientation) {
    SetColorOnMaterial(*Wall(orientation).m_wallRenderer, color);
}

void ShopGridTile::SetWallVisibility(bool visible, ShopOrientation wall) {
    WallMB& side = Wall(wall);
    // On a door tile the visible argument has no effect: the top parent stays on, while the wall
    // and pillar below it are switched off.
    if (IsDoorTile) {
        side.m_topParent->SetActive(true);
        side.m_wallParent->Owner()->SetActive(false);
        side.m_pillarParent->Owner()->SetActive(false);
        return;
    }
    if (side.m_topParent->IsActiveSelf() != visible) {
        side.m_topParent->SetActive(visible);
    }
}

void ShopGridTile::ResetWalls() {
    // This hides all four sides, whatever the shop's plan says; SetWallVisibility has to bring
    // back those that should show.
    for (const auto& [orientation, wall] : m_walls) {
        if (wall->m_topParent->IsActiveSelf()) {
            wall->m_topParent->SetActive(false);
        }
        SetColorOnMaterial(*wall->m_wallRenderer, OrgWallColor());
    }
}

void ShopGridTile::SetWallpaper(const Sprite* texture, ShopOrientation wall, int wallPaperId) {
    Wall(wall).m_wallRenderer->SetMainTexture(texture, 0);
    // The orientation's enum value is the index, so the order of ShopOrientation fixes which slot
    // belongs to which side.
    CurrentlyDisplayedWallpaperIds.at(static_cast<size_t>(wall)) = wallPaperId;
}

void ShopGridTile::SetSkin(const Sprite* texture, int skinID) {
    CurrentlyDisplayedFloorId = skinID;
    m_floorRenderer->SetMainTexture(texture, 0);
}

void ShopGridTile::SetEditRendererActive(bool active) {
    // The grid manager calls this for the whole floor at once; the comparison skips tiles that are
    // already in the wanted state.
    if (m_editRenderer->IsEnabled() != active) {
        m_editRenderer->SetEnabled(active);
    }
}

void ShopGridTile::SetWallParentActive(bool active) {
    if (m_wallParent->IsActiveSelf() != active) {
        m_wallParent->SetActive(active);
    }
}

void ShopGridTile::SetWallCollidersEnabled(bool collidersEnabled) {
    if (IsDoorTile) {
        return;
    }
    for (const auto& [orientation, wall] : m_walls) {
        // An existing collider is switched either way and fitted afresh when switched on, as the
        // wall may have moved since. A missing one is made just when switching on, and for a wall
        // that is shown with its renderer enabled; switching off creates nothing.
        if (wall->m_boxCollider) {
            wall->m_boxCollider->SetEnabled(collidersEnabled);
            if (collidersEnabled) {
                SetColliderFromWall(*wall->m_boxCollider, *wall->m_wallParent, *wall->m_wallRenderer);
            }
        } else if (collidersEnabled && wall->IsShown() && wall->m_wallRenderer->IsEnabled()) {
            // The collider goes on the tile's owner, not on the wall, which is why its box must be
            // given in the tile's space.
            wall->m_boxCollider = Owner()->Add<Collider>();
            SetColliderFromWall(*wall->m_boxCollider, *wall->m_wallParent, *wall->m_wallRenderer);
        }
    }
}

void ShopGridTile::SetColliderFromWall(Collider& collider, const Transform& wallTransform,
                                       const MeshRenderer& wallRenderer) {
    // The box lies in the tile's own space, round the wall's body wherever that stands now.
    const Box bounds = wallRenderer.WorldBounds();
    const Vector3 scale = wallTransform.LocalScale();
    // Taking off the wall's world position and adding its local one moves the centre into the
    // tile's space. At scale 1, with the tile at (3, 0, 2), the wall at local (0, 0, 0.5) and a
    // bounds centre of (3, 0.5, 2.5), the result is (0, 0.5, 0.5).
    collider.SetBounds({.center = bounds.center * scale - wallTransform.Position() + wallTransform.LocalPosition(),
                        .size = bounds.size * scale});
}

bool ShopGridTile::IsPointInside(Vector3 point) const {
    // The test is a cube of side 1 round the tile's origin in local space, height included. The
    // comparisons are strict: a local x of -0.49 is inside, one of exactly 0.5 is not, so a point
    // on a face counts as outside.
    const Vector3 local = glm::abs(GetTransform()->PointToLocal(point));
    return local.x < 0.5f && local.y < 0.5f && local.z < 0.5f;
}

} // namespace Velmor
