#pragma once

#include <vector>

#include "client/frame/Singleton.h"
#include "platform/assets/AssetReference.h"

namespace Velmor {

/// Asks the server for the next set of daily missions when the player enters a scene where they are played.
class DailyMissionRefreshManager final : public SingletonComponent<DailyMissionRefreshManager> {
public:
    static void Describe(Type<DailyMissionRefreshManager>& type);

    void SceneChanged(const AssetReference& sceneRef) const;

private:
    void OnInit() override;

    std::vector<AssetReference> m_whiteListedScenes;
};

} // namespace Velmor
