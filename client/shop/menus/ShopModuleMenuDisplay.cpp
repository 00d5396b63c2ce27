/*
 * Fills one entry of the module menu with the name, sprite and price of its module. The price is
 * not stored but derived from the module's shape each time an item is set. The sprite loaded then
 * is released when the display is destroyed.
 */
#include "client/shop/menus/ShopModuleMenuDisplay.h"

#include "client/frame/assets/ContentLoader.h"
#include "client/ui/resources/ResourceCostDisplay.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "core/Lists.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmor {

void ShopModuleMenuDisplay::Describe(Type<ShopModuleMenuDisplay>& type) {
    type.Base<MenuItemDisplay<>>()
        .Field("m_iconImg", &ShopModuleMenuDisplay::m_iconImg)
        .Field("m_nameText", &ShopModuleMenuDisplay::m_nameText)
        .Field("m_tileCostDisplay", &ShopModuleMenuDisplay::m_tileCostDisplay);
}

std::string ShopModuleMenuDisplay::ObjectNameSuffix() const {
    return m_item->m_baseData->Name;
}

void ShopModuleMenuDisplay::OnDestroy() {
    ContentLoader::ReleaseSprite(m_iconImg);
}

void ShopModuleMenuDisplay::SetItemInternal(const Ptr<const RoomModuleScriptable>& module) {
    // Each occupied tile costs one floor tile, so an L-shaped module that covers 3 tiles costs 3,
    // not the 4 of its bounding square.
    const int tiles = CountOf(module->m_baseData->LocalOccupiedGridTiles);
    m_tileCostDisplay->SetCost(ResourceAmount(Resource::instances["floortile"], tiles));
    m_nameText->SetText(LocalizationExtensions::GetLocalizedModule(*module->m_baseData));
    ContentLoader::SetSprite(module->m_uiSpriteRef, m_iconImg);
}

} // namespace Velmor
