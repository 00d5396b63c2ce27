#include "client/shop/skins/FlooringControllerMB.h"

#include "client/designdata/shop/ShopSkinScriptables.h"
#include "client/shop/grid/ShopGridTile.h"
#include "client/shop/modules/RoomModuleControllerMB.h"
#include "engine/data/shop/ShopGridData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/shop/ShopGrid.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Catalogue.h"

namespace Velmor {

void FlooringControllerMB::Describe(Type<FlooringControllerMB>& type) {
    type.Base<ShopControllerMB>();
}

void FlooringControllerMB::SetupInternal() {
    m_shopGrid = SaveData<ShopGridSaveData>::Instance().ShopGrid;
    UpdateFlooringDictionaries();
    StartTextureUpdate();
}

int FlooringControllerMB::DefaultFloorSkinId() const {
    const Ptr<const FloorSkinData> skin = ShopGridData::instance->m_defaultFloorSkin;
    return skin ? skin->Id : 0;
}

void FlooringControllerMB::UpdateFlooringDictionaries() {
    const int defaultId = DefaultFloorSkinId();
    m_editFlooring = m_shopGrid->moduleGrid->floorSkins;
    for (const Point tile : m_shopGrid->moduleGrid->availableTiles) {
        int& id = m_editFlooring[tile];
        if (id == 0) {
            id = defaultId;
        }
    }
    m_visualsFlooring = m_editFlooring;
}

Ptr<const Sprite> FlooringControllerMB::TextureOf(int skinId) {
    if (const Ptr<Ptr<const Sprite>> cached = m_cachedTextureRefs.Find(skinId)) {
        return *cached;
    }
    const Ptr<const Ptr<const IShopSkinScriptable>> asset = IShopSkinScriptable::Instances.TryGetValue(skinId);
    const Ptr<const FloorSkinScriptable> skin = asset ? As<FloorSkinScriptable>(*asset) : nullptr;
    const Ptr<const Sprite> texture = skin && skin->m_floorTexture.IsValid()
                                          ? Catalogue::Current().Find<Sprite>(skin->m_floorTexture.Key())
                                          : nullptr;
    m_cachedTextureRefs.Add(skinId, texture);
    return texture;
}

void FlooringControllerMB::StartTextureUpdate() {
    UpdatingTextures = true;
    StartRoutine(UpdateFloorTextures());
}

Routine FlooringControllerMB::UpdateFloorTextures() {
    UpdatingTextures = true;
    const int defaultId = DefaultFloorSkinId();
    for (const auto& [tile, id] : m_visualsFlooring) {
        TextureOf(id);
    }
    TextureOf(defaultId);
    co_await Until([] { return !RoomModuleControllerMB::TileMBs()->empty(); });
    for (const auto& [point, tile] : *RoomModuleControllerMB::TileMBs()) {
        const int id = m_visualsFlooring.GetOr(point, defaultId);
        if (tile->CurrentlyDisplayedFloorId != id) {
            tile->SetSkin(TextureOf(id).Get(), id);
        }
    }
    UpdatingTextures = false;
}

} // namespace Velmor
