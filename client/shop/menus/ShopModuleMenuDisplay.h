#pragma once

#include "client/designdata/shop/ShopLayoutScriptables.h"
#include "client/ui/lists/MenuItemDisplay.h"

namespace Velmor {

class Image;
class Label;
class ResourceCostTextDisplay;

/// One room module in the module menu, with its price in floor tiles.
class ShopModuleMenuDisplay final : public MenuItemDisplay<Ptr<const RoomModuleScriptable>> {
public:
    static void Describe(Type<ShopModuleMenuDisplay>& type);

    std::string ObjectNameSuffix() const override;

private:
    void OnDestroy() override;
    void SetItemInternal(const Ptr<const RoomModuleScriptable>& module) override;

    Handle<Image> m_iconImg;
    Handle<Label> m_nameText;
    Handle<ResourceCostTextDisplay> m_tileCostDisplay;
};

} // namespace Velmor
