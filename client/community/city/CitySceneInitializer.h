#pragma once

#include "client/frame/scenes/SceneInitBehaviour.h"

namespace Velmor {

class InvestmentBuildingMB;
class InvestmentLevelsScriptable;

/// Sets up the city, where the alliance's buildings stand.
class CitySceneInitializer final : public SceneInitBehaviour {
public:
    static void Describe(Type<CitySceneInitializer>& type);

    Routine InitializeScene() override;
    /// Opens the city menu once, when the scene has come.
    void SceneLoader_OnSceneLoaded();
    void OpenProductionMenu(Ptr<const InvestmentLevelsScriptable> levels);
    void ShowCityMenu();

    const std::vector<Handle<InvestmentBuildingMB>>& Buildings() const { return m_buildings; }

private:
    std::vector<Handle<InvestmentBuildingMB>> m_buildings;
};

} // namespace Velmor
