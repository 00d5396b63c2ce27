#pragma once

#include "client/frame/scenes/SceneLoader.h"

namespace Velmor {

/// A scene to start in for as long as the player has not got past certain points of the story.
struct SceneSetting {
    static void Describe(Type<SceneSetting>& type);

    /// True until any one of its blockers is completed in the current save.
    bool UseThisScene() const;

    SceneReference m_sceneRef;
    // The ids of tutorials and the name of a mission; empty for none. These settings load before the design data.
    std::string m_blockingShopTutorial;
    std::string m_blockingMergeTutorial;
    std::string m_blockingMission;
};

/// Chooses the scene that follows the login.
class FirstSceneSettings final : public SingletonAsset<FirstSceneSettings> {
public:
    static void Describe(Type<FirstSceneSettings>& type);

    SceneReference GetFirstSceneToLoad() const;
    void LoadFirstScene() const;

    SceneReference m_defaultSceneRef;
    /// The first that applies counts.
    std::vector<SceneSetting> m_sceneSettings;
};

} // namespace Velmor
