/*
 * Requests a new set of daily missions when a listed scene is activated, and writes the answer
 * into the save. The scene event leads to AskIfDue, which other code can also call directly with a
 * callback to learn when the new set is in place.
 */
#include "client/missions/daily/DailyMissionRefreshManager.h"

#include "client/designdata/missions/DailyMissionStreakDataScriptable.h"
#include "client/frame/scenes/SceneLoader.h"
#include "client/merge/grid/Board.h"
#include "client/server/wrappers/ProgressValidation.h"
#include "core/Lists.h"
#include "engine/logic/missions/DailyMissions.h"
#include "engine/protocol/responses/MissionResponses.h"
#include "engine/state/missions/MissionContainer.h"
#include "platform/assets/Authoring.h"

namespace Velmor {

void DailyMissionRefreshManager::Describe(Type<DailyMissionRefreshManager>& type) {
    type.Base<Component>().Field("m_whiteListedScenes", &DailyMissionRefreshManager::m_whiteListedScenes);
}

void DailyMissionRefreshManager::OnInit() {
    SceneLoader::OnSceneActivatedDetailedPermanent->Add(this, &DailyMissionRefreshManager::SceneChanged);
}

void DailyMissionRefreshManager::SceneChanged(const AssetReference& sceneRef) const {
    // The scene comes first: the scenes of starting up and of recovering have no save to look at.
    if (Contains(m_whiteListedScenes, sceneRef)) {
        AskIfDue({});
    }
}

// Returns true when a request was made. On false nothing was sent and `applied` will not run, so a
// caller must not wait for it.
bool DailyMissionRefreshManager::AskIfDue(std::function<void()> applied) {
    const MissionContainer& container = Board::Missions();
    if (!DailyMissionStreakDataScriptable::First()->DailyMissionsUnlocked(container) ||
        !MissionLogic::CanGenerateDailyMissions(container, 0)) {
        return false;
    }
    // The callback fetches the board's missions again instead of holding the reference read above.
    // `applied` runs after the new set is generated, so it can redraw from the save; an empty
    // function, as SceneChanged passes, is skipped.
    MissionValidationWrapper::GetDailyMissions([applied = std::move(applied)](const GetDailyMissionsResponse& answer) {
        MissionLogic::GenerateDailyMissionsClient(Board::Missions(), answer.selectedMissions, answer.nextMissions);
        if (applied) {
            applied();
        }
    });
    return true;
}

} // namespace Velmor
