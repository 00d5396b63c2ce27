#include "client/shop/modules/RoomModuleControllerMB.h"

#include "client/designdata/shop/ShopLayoutScriptables.h"
#include "client/shop/furniture/TilePlaceableControllerMB.h"
#include "client/shop/grid/ShopGridTile.h"
#include "client/shop/modules/PlacedModuleMB.h"
#include "client/shop/skins/FlooringControllerMB.h"
#include "client/shop/skins/WallpaperControllerMB.h"
#include "core/Format.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/shop/ShopGrid.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Instantiate.h"

namespace Velmor {

void RoomModuleControllerMB::Describe(Type<RoomModuleControllerMB>& type) {
    using Controller = RoomModuleControllerMB;
    type.Base<ShopControllerMB>()
        .Field("m_moduleParent", &Controller::m_moduleParent)
        .Field("m_modulePrefab", &Controller::m_modulePrefab)
        .Field("m_tilePrefab", &Controller::m_tilePrefab)
        .Field("m_tilePlaceableController", &Controller::m_tilePlaceableController)
        .Field("m_wallpaperController", &Controller::m_wallpaperController)
        .Field("m_flooringController", &Controller::m_flooringController)
        .Field("m_startModuleEditRendererColor", &Controller::m_startModuleEditRendererColor)
        .Field("m_editRendererColors", &Controller::m_editRendererColors);
}

Ptr<WallMB> RoomModuleControllerMB::GetWallMB(Point point, ShopOrientation orientation) {
    const Ptr<const Handle<ShopGridTile>> tile = TileMBs()->Find(point);
    return tile && *tile ? &(*tile)->Wall(orientation) : nullptr;
}

bool RoomModuleControllerMB::IsDoorTile(const ShopGrid& shopGrid, Point point) {
    const Ptr<const ShopGridData> settings = ShopGridData::instance;
    const Ptr<const Ptr<const RoomModuleScriptable>> startModule =
        RoomModuleScriptable::Instances.TryGetValue(settings->m_startModule.m_baseDataID);
    if (!startModule || !shopGrid.moduleGrid->startModule) {
        return false;
    }
    const Point local = point - shopGrid.moduleGrid->startModule->Position();
    return std::ranges::find((*startModule)->m_tilesWithoutWalls, local) != (*startModule)->m_tilesWithoutWalls.end();
}

void RoomModuleControllerMB::SetupInternal() {
    m_shopGrid = SaveData<ShopGridSaveData>::Instance().ShopGrid;
    m_inventory = SaveData<ResourceSaveData>::Instance().inventory;
    CreateModules();
    ObjectUpdated();
    m_wallpaperController->UpdateVisibleWalls();
}

void RoomModuleControllerMB::OnDestroy() {
    // Nothing outside the shop may reach its tiles.
    s_registry->tiles = MakeRef<TileRegistry>();
    ShopControllerMB::OnDestroy();
}

void RoomModuleControllerMB::CreateModules() {
    const int startModuleId = ShopGridData::instance->m_startModule.m_baseDataID;
    for (const auto& [module, data] : m_shopGrid->moduleGrid->moduleDataDict) {
        const Handle<PlacedModuleMB> view = CreateModule(module);
        m_placedModuleMBs.push_back(view);
        if (module->BasePlaceableId == startModuleId) {
            StarterModule = view;
        }
    }
    GenerateTileDictFromModules();
}

Handle<PlacedModuleMB> RoomModuleControllerMB::CreateModule(const Ref<PlacedModule>& module) {
    const Handle<PlacedModuleMB> view = Clone(m_modulePrefab, m_moduleParent.Get());
    const Point position = module->Position();
    view->GetTransform()->SetLocalPosition(
        {TileSize * static_cast<float>(position.x), 0, TileSize * static_cast<float>(position.y)});
    const std::vector<Point>& globals = module->GlobalOccupiedGridTileList();
    const std::vector<Point>& locals = module->GetLocalOccupiedTiles();
    for (size_t index = 0; index < globals.size(); ++index) {
        view->TileMBs.Add(locals.at(index), CreateModuleTile(globals[index], view->GetTransform().Get()));
    }
    view->ShopPlaceableMB::Setup(module, this);
    view->Owner()->SetName(Format("PlacedModule {0}", position));
    return view;
}

Handle<ShopGridTile> RoomModuleControllerMB::CreateModuleTile(Point globalPoint, Ptr<Transform> parent) {
    const Handle<ShopGridTile> tile = Clone(m_tilePrefab, parent);
    tile->GetTransform()->SetPosition(
        {TileSize * static_cast<float>(globalPoint.x), 0, TileSize * static_cast<float>(globalPoint.y)});
    tile->IsDoorTile = IsDoorTile(*m_shopGrid, globalPoint);
    tile->Position = globalPoint;
    tile->Owner()->SetName(Format("ShopGridTile {0}", globalPoint));
    tile->FloorIsDirty = true;
    tile->WallsAreDirty = true;
    return tile;
}

void RoomModuleControllerMB::DestroyModule(const Handle<PlacedModuleMB>& moduleMB) {
    if (moduleMB == StarterModule) {
        throw InvalidOperationException("You should not have the option to remove starter module!");
    }
    std::erase(m_placedModuleMBs, moduleMB);
    moduleMB->Owner()->Destroy();
    GenerateTileDictFromModules();
}

void RoomModuleControllerMB::GenerateTileDictFromModules() {
    const Ref<TileRegistry> tiles = MakeRef<TileRegistry>();
    for (const Handle<PlacedModuleMB>& module : m_placedModuleMBs) {
        for (const auto& [local, tile] : module->TileMBs) {
            tiles->Add(tile->Position, tile);
        }
    }
    s_registry->tiles = tiles;
}

void RoomModuleControllerMB::UpdateWorldTilePositions(PlacedModuleMB& moduleMB) const {
    for (const auto& [local, tile] : moduleMB.TileMBs) {
        const Point point = moduleMB.EditPlaceable->GetTranslatedPoint(local);
        tile->GetTransform()->SetPosition(
            {TileSize * static_cast<float>(point.x), 0, TileSize * static_cast<float>(point.y)});
        tile->Owner()->SetName(Format("ShopGridTile {0}", point));
    }
    moduleMB.UpdateColliders();
}

void RoomModuleControllerMB::SetFloorColors() {
    size_t counter = 0;
    for (const Handle<PlacedModuleMB>& module : m_placedModuleMBs) {
        if (module == StarterModule) {
            module->SetFloorColors(m_startModuleEditRendererColor);
        } else {
            module->SetFloorColors(m_editRendererColors.at(counter % m_editRendererColors.size()));
            ++counter;
        }
    }
}

void RoomModuleControllerMB::EnableWalls(bool enable) {
    for (const Handle<PlacedModuleMB>& module : m_placedModuleMBs) {
        module->SetWallsEnabled(enable);
    }
    if (enable) {
        m_wallpaperController->SetWallAlphasInstant(false);
    }
}

void RoomModuleControllerMB::MarkAllModulesDirty() {
    for (const Handle<PlacedModuleMB>& module : m_placedModuleMBs) {
        module->SetTilesDirty();
    }
}

void RoomModuleControllerMB::UpdateShopSkins() {
    m_wallpaperController->UpdateWallpaperDictionaries();
    m_wallpaperController->UpdateVisibleWalls();
    m_flooringController->UpdateFlooringDictionaries();
    m_wallpaperController->StartTextureUpdate();
    m_flooringController->StartTextureUpdate();
}

} // namespace Velmor
