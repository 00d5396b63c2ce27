#pragma once

#include "client/shop/grid/ShopControllerMB.h"
#include "core/OrderedMap.h"
#include "engine/data/shop/ShopEnums.h"
#include "engine/state/shop/PlacedShopObject.h"
#include "platform/math/Color.h"
#include "platform/scene/PerRun.h"

namespace Velmor {

class Button;
struct BaseResponse;
class FlooringControllerMB;
class Inventory;
class Label;
class RoomModuleScriptable;
class TilePlaceableMB;
class PlacedModule;
class PlacedModuleMB;
class ShopGrid;
class ShopGridTile;
class TilePlaceableControllerMB;
class WallpaperControllerMB;
struct WallMB;

using TileRegistry = OrderedMap<Point, Handle<ShopGridTile>>;

/// The room modules of the shop floor: one view for each placed module with a tile view for each of its tiles, and
/// the registry that finds every floor tile's view by its point. It is also the edit mode in which modules are
/// bought, moved and removed.
class RoomModuleControllerMB final : public ShopControllerMB {
public:
    static void Describe(Type<RoomModuleControllerMB>& type);

    /// Every tile view of every placed module, by its point. It is replaced whole when it is rebuilt, so a reader that
    /// holds on to it keeps the tiles of that time; it is empty outside the shop.
    static Ref<const TileRegistry> TileMBs() { return s_registry->tiles; }
    /// None where the registry has no tile.
    static Ptr<WallMB> GetWallMB(Point point, ShopOrientation orientation);
    /// Whether the point is one of the start module's doorways.
    static bool IsDoorTile(const ShopGrid& shopGrid, Point point);

    void CreateModules();
    Handle<PlacedModuleMB> CreateModule(const Ref<PlacedModule>& module);
    Handle<ShopGridTile> CreateModuleTile(Point globalPoint, Ptr<Transform> parent);
    void DestroyModule(const Handle<PlacedModuleMB>& moduleMB);
    void GenerateTileDictFromModules();
    void UpdateWorldTilePositions(PlacedModuleMB& moduleMB) const;
    void SetFloorColors();
    void EnableWalls(bool enable);
    void MarkAllModulesDirty();
    void UpdateShopSkins();

    const std::vector<Handle<PlacedModuleMB>>& PlacedModuleMBs() const { return m_placedModuleMBs; }
    /// The module being edited, or none.
    const Handle<PlacedModuleMB>& CurrentModuleMB() const { return m_currentModuleMB; }
    bool IsBuying() const { return m_isBuying; }
    Handle<PlacedModuleMB> StarterModule;

    // Module mode.
    /// The selected module as it is being edited, and as it stands in the shop; none without a selection.
    Ptr<PlacedModule> CurrentEditModule() const;
    Ptr<PlacedModule> CurrentLogicModule() const;
    Ptr<PlacedShopObject> PlacedLogicObject() const override;
    Ptr<PlacedShopObject> PlacedShopObjectInEdit() const override;
    void UpdateUI(bool canPlace) override;
    void ShowControlsFromUI() { ShowControls(true); }
    void SelectExistingModule(const Handle<PlacedModuleMB>& moduleMB) { SelectModule(moduleMB); }
    void StartEditingNewModule(Ptr<const RoomModuleScriptable> asset);
    void SelectModule(const Handle<PlacedModuleMB>& moduleMB);
    void DeselectModule(bool checkifModuleShouldBeMoved);
    void RotateObject(int direction);
    void RotateCurrent() { RotateObject(1); }
    bool UpdateCanPlaceWarnings();
    bool PlaceModule(const Handle<PlacedModuleMB>& moduleMB);
    bool MoveModule(const Handle<PlacedModuleMB>& moduleMB);
    void RemoveModule(Point tile);
    void BackButton();
    void ShowModuleMenu();
    void PlaceCurrent();
    void BuyCurrent();
    void RemoveCurrent();
    void CancelPlace();
    /// The furniture that stands on the selected module and moves with it.
    const std::vector<Handle<TilePlaceableMB>>& PlaceablesOnModule() const { return m_tilePlaceableMBsOnModule; }

protected:
    void SetupInternal() override;
    void ShowControlsInternal() override;
    void HideControlsInternal(bool callStateChangeEvents) override;
    void OnBackButtonBehaviourClicked() override;
    void CursorPositionUpdate(Point offsetAdjustedCursorPos) override;
    void OnDestroy() override;

private:
    void ModuleOnTouchUpQuick(ShopDraggableMB& draggable);
    void StartDraggingModule(ShopDraggableMB& draggable);
    void StopDraggingModule(ShopDraggableMB& draggable);
    void SetModuleWorldPosition(PlacedModuleMB& moduleMB, const PlacedModule& oldModule);
    void UpdatePlaceablesExtendingIntoModule();
    void HideWarnings();
    void PointAtBlockingPiece(const Ref<PlacedShopObject>& piece, std::string_view message);
    /// Where a new module first stands: beside the wall nearest the door that it fits, else on the starter module.
    void ChooseStartPlace(PlacedModule& module) const;
    // The server's agreements. Each answer keeps the view and the values that it was sent for; the save takes the
    // change even when the mode has ended meanwhile.
    static void _placeModuleServer(const BaseResponse& response, const Ref<RoomModuleControllerMB>& self,
                                   const Handle<PlacedModuleMB>& moduleMB, const Ref<PlacedModule>& edit);
    static void _moveModuleServer(const BaseResponse& response, const Ref<RoomModuleControllerMB>& self,
                                  const Handle<PlacedModuleMB>& moduleMB, Point from, Point to,
                                  ShopOrientation orientation);
    static void _removeModule(const BaseResponse& response, const Ref<RoomModuleControllerMB>& self,
                              const Handle<PlacedModuleMB>& moduleMB, Point position);
    // What the agreement shows.
    void ApplyPlacement(const Handle<PlacedModuleMB>& moduleMB, const Ref<PlacedModule>& placed);
    void ApplyMove(const Handle<PlacedModuleMB>& moduleMB);
    void ApplyRemoval(const Handle<PlacedModuleMB>& moduleMB, const PlacedShopObjects& removed);
    void AfterConfirmedChange();
    /// Brings the module menu back after a purchase is dropped.
    void ReshowModuleMenu(int moduleId);

    struct Registry {
        Ref<const TileRegistry> tiles = MakeRef<TileRegistry>();
    };
    static inline PerRun<Registry> s_registry;

    Handle<Transform> m_moduleParent;
    Handle<PlacedModuleMB> m_modulePrefab;
    Handle<ShopGridTile> m_tilePrefab;
    Handle<TilePlaceableControllerMB> m_tilePlaceableController;
    Handle<WallpaperControllerMB> m_wallpaperController;
    Handle<FlooringControllerMB> m_flooringController;
    Color m_startModuleEditRendererColor{1, 1, 1, 1};
    std::vector<Color> m_editRendererColors{{1, 1, 1, 1}};

    Handle<Button> m_moduleMenuButton;
    Handle<Button> m_backButton;
    Handle<Label> m_buyCurrentText;
    Handle<Button> m_removeCurrentButton;
    Handle<Button> m_placeCurrentButton;
    Handle<Button> m_buyCurrentButton;
    Handle<Button> m_rotateCurrentButton;
    Handle<Button> m_cancelButton;
    Handle<SceneObject> m_objectsExtendingOutWarning;
    Handle<SceneObject> m_modulesNeedToConnectWarning;
    Handle<SceneObject> m_cantAffordModuleWarning;
    Handle<SceneObject> m_objectsExtendingIntoWarning;

    std::vector<Handle<PlacedModuleMB>> m_placedModuleMBs;
    Handle<PlacedModuleMB> m_currentModuleMB;
    bool m_isBuying = false;
    std::vector<Handle<TilePlaceableMB>> m_tilePlaceableMBsOnModule;
    std::vector<Handle<TilePlaceableMB>> m_tilePlaceableMBsExtendingOutOfModule;
    std::vector<Handle<TilePlaceableMB>> m_tilePlaceableMBsExtendingIntoModule;
    Handle<PlacedModuleMB> m_moduleMBInProcess;
    Ref<ShopGrid> m_shopGrid;
    Ref<Inventory> m_inventory;
};

} // namespace Velmor
