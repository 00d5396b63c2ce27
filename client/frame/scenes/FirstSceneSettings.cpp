/*
 * Picks the scene to start in by walking the settings in order and asking the save whether their
 * blockers are completed. The first setting with none completed wins, and the default scene is
 * used when there is no such setting.
 */
#include "client/frame/scenes/FirstSceneSettings.h"

#include "client/designdata/format/AssetNames.h"
#include "client/designdata/missions/MissionDescriptionScriptable.h"
#include "engine/save/SaveSections.h"
#include "engine/save/TutorialSaveData.h"
#include "engine/state/missions/MissionContainer.h"
#include "platform/assets/Authoring.h"

namespace Velmor {
namespace {

bool IsTutorialCompleted(const std::string& id) {
    return !id.empty() && TutorialSaveData::Instance().HasCompletedTutorial(id);
}

bool IsMissionCompleted(const std::string& name) {
    // Returns before the asset lookup, so an empty name never asks for an asset.
    if (name.empty()) {
        return false;
    }
    const auto mission = Cast<MissionDescription>(GetAsset<MissionDescriptionScriptable>(name)->GetBaseData());
    return MissionSaveData::Instance().MissionContainer->IsMissionCompleted(mission);
}

} // namespace

void SceneSetting::Describe(Type<SceneSetting>& type) {
    type.Field("m_sceneRef", &SceneSetting::m_sceneRef)
        .Field("m_blockingShopTutorial", &SceneSetting::m_blockingShopTutorial)
        .Field("m_blockingMergeTutorial", &SceneSetting::m_blockingMergeTutorial)
        .Field("m_blockingMission", &SceneSetting::m_blockingMission);
}

bool SceneSetting::UseThisScene() const {
    // All three must be open. A setting with three empty blockers therefore applies at any time,
    // and the settings after it are never reached.
    return !IsMissionCompleted(m_blockingMission) && !IsTutorialCompleted(m_blockingMergeTutorial) &&
           !IsTutorialCompleted(m_blockingShopTutorial);
}

void FirstSceneSettings::Describe(Type<FirstSceneSettings>& type) {
    type.Base<Component>()
        .Field("m_defaultSceneRef", &FirstSceneSettings::m_defaultSceneRef)
        .Field("m_sceneSettings", &FirstSceneSettings::m_sceneSettings);
}

SceneReference FirstSceneSettings::GetFirstSceneToLoad() const {
    // With a first setting whose mission is completed and a second with nothing completed, the
    // second is chosen.
    const auto chosen = std::ranges::find_if(m_sceneSettings, &SceneSetting::UseThisScene);
    return chosen == m_sceneSettings.end() ? m_defaultSceneRef : chosen->m_sceneRef;
}

void FirstSceneSettings::LoadFirstScene() const {
    SceneLoader::LoadScene(GetFirstSceneToLoad(), 0, true);
}

} // namespace Velmor
