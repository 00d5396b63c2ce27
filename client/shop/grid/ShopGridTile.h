#pragma once

#include <array>
#include <optional>

#include "client/ui/pointer/OnMouseBehaviour.h"
#include "core/OrderedMap.h"
#include "engine/data/board/grid/Point.h"
#include "engine/data/shop/ShopEnums.h"
#include "platform/math/Color.h"

namespace Velmor {

class Collider;
class MeshRenderer;
struct Sprite;

/// One side of a floor tile: the wall that stands there, its pillar, and the shade that it casts on the floor.
struct WallMB {
    static void Describe(Type<WallMB>& type);

    /// The wall counts as shown while this is active. Below it lie the body and the pillar.
    Handle<SceneObject> m_topParent;
    Handle<MeshRenderer> m_wallRenderer;
    Handle<Transform> m_wallParent;
    Handle<Transform> m_pillarParent;
    Handle<MeshRenderer> m_pillarRenderer;
    Handle<MeshRenderer> m_wallShadowLeftRenderer;
    Handle<MeshRenderer> m_wallShadowRightRenderer;
    /// Made when a wall first needs to be picked.
    Handle<Collider> m_boxCollider;

    bool IsShown() const { return m_topParent && m_topParent->IsActiveSelf(); }
};

/// The view of one floor tile of the shop: its floor and skin, the four walls that may stand round it, and the
/// highlight that edit mode lays over it. The room-module controller makes and destroys these.
class ShopGridTile final : public OnMouseBehaviour {
public:
    static void Describe(Type<ShopGridTile>& type);

    Color FloorColor() const;
    void SetFloorColor(const Color& color);
    void ResetFloorColor();
    void SetWallColor(const Color& color, ShopOrientation orientation);
    /// A door tile shows the tops of its walls and never their bodies, whatever it is told.
    void SetWallVisibility(bool visible, ShopOrientation wall);
    void ResetWalls();
    void SetWallpaper(const Sprite* texture, ShopOrientation wall, int wallPaperId);
    void SetSkin(const Sprite* texture, int skinID);
    void SetEditRendererActive(bool active);
    void SetWallParentActive(bool active);
    void SetWallCollidersEnabled(bool collidersEnabled);
    /// Strictly inside the unit cube round it, in its own space.
    bool IsPointInside(Vector3 point) const;

    WallMB& Wall(ShopOrientation orientation) { return *m_walls.At(orientation); }
    const OrderedMap<ShopOrientation, Ptr<WallMB>>& Walls() const { return m_walls; }
    const Handle<MeshRenderer>& FloorRenderer() const { return m_floorRenderer; }
    const Handle<MeshRenderer>& EditRenderer() const { return m_editRenderer; }

    /// The shop's own colour reading and writing: read from "_BaseColor", written to "_Tint".
    static Color GetColorFromMaterial(const MeshRenderer& renderer, size_t index = 0);
    static void SetColorOnMaterial(MeshRenderer& renderer, const Color& color, size_t index = 0);

    int CurrentlyDisplayedFloorId = 0;
    std::array<int, 4> CurrentlyDisplayedWallpaperIds{};
    bool FloorIsDirty = true;
    bool WallsAreDirty = true;
    Point Position;
    bool IsDoorTile = false;

protected:
    void OnWake() override;

private:
    const Color& OrgFloorColor();
    const Color& OrgWallColor();
    static void SetColliderFromWall(Collider& collider, const Transform& wallTransform,
                                    const MeshRenderer& wallRenderer);

    Handle<MeshRenderer> m_floorRenderer;
    Handle<SceneObject> m_wallParent;
    WallMB m_upWall;
    WallMB m_downWall;
    WallMB m_rightWall;
    WallMB m_leftWall;
    Handle<MeshRenderer> m_editRenderer;

    std::optional<Color> m_orgFloorColor;
    std::optional<Color> m_orgWallColor;
    OrderedMap<ShopOrientation, Ptr<WallMB>> m_walls;
};

} // namespace Velmor
