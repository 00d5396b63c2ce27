/*
 * Lists the room modules on offer and passes the chosen one to a stored callback. Setup keeps the
 * callback and fills the base menu; a click runs the callback and then hides the menu. Floor tiles
 * are bought in a separate window, and the displays are refreshed when it hides.
 */
#include "client/shop/menus/ShopModuleMenu.h"

#include "client/shop/menus/FloorTileBuyableWindow.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Lists.h"
#include "platform/assets/Authoring.h"

namespace Velmor {
namespace {

using Module = Ptr<const RoomModuleScriptable>;

bool IsListed(const Module& module) {
    // The shop's start module is left out along with the hidden ones.
    return module->m_baseData->Id != ShopGridData::instance->m_startModule.m_baseDataID && !module->m_hidden;
}

} // namespace

void ShopModuleMenu::Describe(Type<ShopModuleMenu>& type) {
    type.Base<OrganizedMenu<>>().Operation("ShowFloorTileBuyableWindow", &ShopModuleMenu::ShowFloorTileBuyableWindow);
}

void ShopModuleMenu::Setup(SelectCallback callback) {
    m_selectCallback = std::move(callback);
    OrganizedMenu::Setup(Where(RoomModuleScriptable::Instances.Values(), IsListed));
}

void ShopModuleMenu::SetupSample() {
    Setup({});
}

void ShopModuleMenu::SetupSortOptions() {
    // Negation reverses the order: sorting orders 2 and 5 become -2 and -5, so the lower one gets
    // the greater key.
    m_defaultSortOption.m_intParamFunc = [](const Module& module) { return -module->m_sortingOrder; };
}

void ShopModuleMenu::DisplayClicked(Display& display, const Display::ClickArguments&) {
    // A local copy keeps the callback valid while it runs, even if it calls Setup and replaces the
    // member. An empty one is skipped, as after SetupSample.
    if (const SelectCallback callback = m_selectCallback) {
        callback(display.Item());
    }
    Hide();
}

void ShopModuleMenu::ShowFloorTileBuyableWindow() {
    // The menu may be gone by the time the window hides, so the handle is tested first.
    WindowManager::Show<FloorTileBuyableWindow>({}, {.hideAction = [menu = Handle(this)] {
                                                    if (menu) {
                                                        menu->RefreshCurrentDisplays();
                                                    }
                                                }});
}

} // namespace Velmor
