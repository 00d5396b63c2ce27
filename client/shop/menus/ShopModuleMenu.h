#pragma once

#include <functional>

#include "client/designdata/shop/ShopLayoutScriptables.h"
#include "client/ui/lists/OrganizedMenu.h"

namespace Velmor {

/// The room modules that can be added to the shop, each priced in floor tiles, one a tile. From here the player also
/// buys floor tiles.
class ShopModuleMenu final : public OrganizedMenu<Ptr<const RoomModuleScriptable>> {
public:
    using SelectCallback = std::function<void(Ptr<const RoomModuleScriptable>)>;

    static void Describe(Type<ShopModuleMenu>& type);

    /// Lists the modules; the callback starts placing the one that is chosen.
    void Setup(SelectCallback callback);
    void ShowFloorTileBuyableWindow();
    void SetupSample() override;

private:
    void SetupFilterGroups() override {}
    void SetupSortOptions() override;
    void DisplayClicked(Display& display, const Display::ClickArguments& arguments) override;

    SelectCallback m_selectCallback;
};

} // namespace Velmor
