/*
 * Opens the TabMenu of the template PremiumShopMenu, choosing its starting tab in the callback
 * that runs before the manager shows it.
 */
#include "client/ui/windows/PremiumShop.h"

#include "client/ui/windows/WindowManager.h"
#include "client/ui/windows/tabs/TabMenu.h"

namespace Velmor {

void ShowPremiumShop(PremiumTab tab) {
    const char* const tabName = tab == PremiumTab::Gem ? "GemTab" : "GoldTab";
    WindowManager::Show<TabMenu>(
        [tabName](TabMenu& menu) { menu.StartupTab = menu.GetTabWithTypeAndOrName({}, tabName); },
        {.windowKey = "PremiumShopMenu"});
}

} // namespace Velmor
