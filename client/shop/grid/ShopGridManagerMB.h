#pragma once

#include <optional>

#include "client/frame/state/StateBehaviour.h"
#include "client/shop/grid/ShopControllerMB.h"
#include "engine/data/board/grid/Point.h"
#include "engine/data/shop/ShopEnums.h"
#include "platform/math/Color.h"
#include "platform/math/Ray.h"

namespace Velmor {

class Button;
class Camera;
class FlooringControllerMB;
class FurnitureInventory;
class IShopSkinScriptable;
class PlacedShopObject;
class RoomModuleControllerMB;
class ShopGrid;
class ShopGridTile;
class TilePlaceableControllerMB;
class WallpaperControllerMB;

/// The manager of the shop floor. It sets up the four edit modes, owns the edit canvas whose visibility is edit mode,
/// and brings the tile views in line with the shop's plan after every change of what is being edited.
class ShopGridManagerMB final : public StateBehaviour {
public:
    static void Describe(Type<ShopGridManagerMB>& type);

    Routine Setup();

    void OnShopControllerVisibilityChange(ShopControllerMB* controller, ControlsVisibility change);
    void InvokeEditingChanged();
    void UpdateUI(bool canPlace);
    void UpdateGridVisuals();
    void ShowControlsFromUI();
    void HideControlsFromUI();
    void OnBackButtonClicked();
    void ShopSkinMenuButtonClicked();
    void ShopSkinMenuSelectCallback(Ptr<const IShopSkinScriptable> shopSkinScriptable);

    /// Whether edit mode is open.
    bool IsEditing() const;
    static ShopGridTile* GetTileClosestToPoint(Point point);
    template <class Tiles>
    static ShopGridTile* GetTileClosestToPointInternal(Point point, const Tiles& tiles);
    /// The nearest tile that shows a wall, and the side of its first shown wall.
    static std::optional<std::pair<ShopGridTile*, ShopOrientation>> GetWallClosestToPoint(Point point);

    const Handle<TilePlaceableControllerMB>& TilePlaceableController() const { return m_tilePlaceableController; }
    /// The HUD button that opens edit mode.
    const Handle<Button>& ShopEditButton() const { return m_shopEditButton; }
    const Handle<RoomModuleControllerMB>& RoomModuleController() const { return m_roomModuleControllerMB; }
    const Handle<WallpaperControllerMB>& WallpaperController() const { return m_wallPaperControllerMB; }
    const Handle<ShopControllerMB>& CurrentController() const { return m_currentController; }

    using EditingDelegate = Event<bool>;
    EditingDelegate OnEditingStateChanged;

private:
    void OnWake() override;
    /// Tints what the object in edit covers by whether it may stand there, and says whether it may be placed.
    bool TintTiles(PlacedShopObject& inEdit, bool placeable);

    float m_tileSize = 0.5f;
    Handle<Camera> m_camera;
    Handle<Transform> m_gridPlaneObject;
    Handle<Button> m_shopEditButton;
    Handle<SceneObject> m_canvasParent;
    Handle<TilePlaceableControllerMB> m_tilePlaceableController;
    Handle<FlooringControllerMB> m_floorControllerMB;
    Handle<WallpaperControllerMB> m_wallPaperControllerMB;
    Handle<RoomModuleControllerMB> m_roomModuleControllerMB;
    Color m_highlightedColor{1, 0.92f, 0.016f, 1};
    Color m_cantPlaceColor{1, 0, 0, 1};

    Handle<ShopControllerMB> m_currentController;
    Ref<ShopGrid> m_shopGrid;
    Ref<FurnitureInventory> m_furnitureInventory;
    Plane m_gridPlane;
};

template <class Tiles>
ShopGridTile* ShopGridManagerMB::GetTileClosestToPointInternal(Point point, const Tiles& tiles) {
    if (const auto exact = tiles.find(point); exact != tiles.end() && exact->second) {
        return exact->second.Get();
    }
    ShopGridTile* nearest = nullptr;
    double nearestDistance = 0;
    for (const auto& [tilePoint, tile] : tiles) {
        const double distance = Point::Distance(tilePoint, point);
        if (tile && (!nearest || distance < nearestDistance)) {
            nearest = tile.Get();
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace Velmor
