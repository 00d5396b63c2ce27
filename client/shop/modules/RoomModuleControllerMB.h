#pragma once

#include "client/shop/grid/ShopControllerMB.h"
#include "core/OrderedMap.h"
#include "engine/data/shop/ShopEnums.h"
#include "platform/math/Color.h"
#include "platform/scene/PerRun.h"

namespace Velmor {

class FlooringControllerMB;
class Inventory;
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

protected:
    void SetupInternal() override;
    void ShowControlsInternal() override {}
    void HideControlsInternal(bool /*callStateChangeEvents*/) override {}
    void OnBackButtonBehaviourClicked() override {}
    void CursorPositionUpdate(Point /*offsetAdjustedCursorPos*/) override {}
    void OnDestroy() override;

private:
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

    std::vector<Handle<PlacedModuleMB>> m_placedModuleMBs;
    Handle<PlacedModuleMB> m_currentModuleMB;
    bool m_isBuying = false;
    Ref<ShopGrid> m_shopGrid;
    Ref<Inventory> m_inventory;
};

} // namespace Velmor
