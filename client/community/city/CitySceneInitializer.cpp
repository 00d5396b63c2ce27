/*
 * Brings up the city menu on arrival in the city scene. InitializeScene subscribes to the scene
 * loader's event, and the handler opens the menu when the event comes. The city menu and a
 * building's production menu can also be opened on request.
 */
#include "client/community/city/CitySceneInitializer.h"

#include "client/community/city/CityMenu.h"
#include "client/community/city/InvestmentBuildingMB.h"
#include "client/community/city/ProductionMenu.h"
#include "client/designdata/liveops/CityScriptables.h"
#include "client/frame/scenes/SceneLoader.h"
#include "client/ui/windows/WindowManager.h"
#include "platform/assets/Authoring.h"

namespace Velmor {

void CitySceneInitializer::Describe(Type<CitySceneInitializer>& type) {
    type.Base<SceneInitBehaviour>()
        .Field("m_buildings", &CitySceneInitializer::m_buildings)
        .Operation("ShowCityMenu", &CitySceneInitializer::ShowCityMenu);
}

Routine CitySceneInitializer::InitializeScene() {
    // Whoever comes to the city is met by the list of its buildings.
    SceneLoader::OnSceneLoaded->Add(this, &CitySceneInitializer::SceneLoader_OnSceneLoaded);
    co_await NextFrame();
}

void CitySceneInitializer::SceneLoader_OnSceneLoaded() {
    // Leaves the event first, so that later scene loads do not open the menu again.
    SceneLoader::OnSceneLoaded->Remove(this, &CitySceneInitializer::SceneLoader_OnSceneLoaded);
    ShowCityMenu();
}

void CitySceneInitializer::ShowCityMenu() {
    WindowManager::Show<CityMenu>();
}

void CitySceneInitializer::OpenProductionMenu(Ptr<const InvestmentLevelsScriptable> levels) {
    // Only the type is captured, so the callback does not depend on the level data.
    const InvestmentBuildingType building = levels->m_baseData->BuildingType;
    WindowManager::Show<ProductionMenu>([building](ProductionMenu& menu) { menu.Setup(building); });
}

} // namespace Velmor
