#pragma once

#include <functional>
#include <vector>

#include "client/frame/Singleton.h"
#include "platform/assets/AssetReference.h"

namespace Velmor {

/// Asks the server for the next set of daily missions when the player enters a scene where they are played.
class DailyMissionRefreshManager final : public SingletonComponent<DailyMissionRefreshManager> {
public:
    static void Describe(Type<DailyMissionRefreshManager>& type);

    void SceneChanged(const AssetReference& sceneRef) const;
    /// Asks for the next set when daily missions are open and it is due; `applied` runs once it is in the save.
    static bool AskIfDue(std::function<void()> applied);

private:
    void OnInit() override;

    std::vector<AssetReference> m_whiteListedScenes;
};

} // namespace Velmor
