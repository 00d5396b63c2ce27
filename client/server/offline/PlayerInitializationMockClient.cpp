#include "client/server/offline/PlayerInitializationMockClient.h"

#include "client/frame/KettlewickConfigurationScriptable.h"
#include "client/frame/save/SaveManager.h"
#include "core/time/Clock.h"
#include "engine/logic/player/LoginLogic.h"
#include "engine/save/GridSaveData.h"
#include "engine/save/PlayerSave.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/missions/ActiveMission.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "engine/state/missions/MissionContainer.h"

namespace Velmor {
namespace {

template <class T, class... Args>
RequestTask Grant(const Reply<T>& success, Args&&... args) {
    return CompletedTask(
        RequestCallback<T>::Create(success, MakeRef<T>(ResponseStatus::OK, std::forward<Args>(args)...)));
}

/// Gives the missions that have become available.
std::vector<int> BringUpToDate(PlayerSave& save) {
    const ClaimMissionRewardParameters claim(save);
    MissionContainer& missions = *save.missionSaveData->MissionContainer;
    LoginLogic::UnlockMissions(missions, claim);
    std::vector<int> newMissions = Select(missions.serverUpdatedMissions, &ActiveMission::MissionDescriptionId);

    GridSaveData& board = *save.gridSaveData;
    LoginLogic::UpdateTrustCharacterChains(*board.discoveryBook, save.trustCharacterSaveData->unlockedTrustCharacters,
                                           *claim.inventory, missions, claim);
    LoginLogic::UpdateHouseComponentData(board.gridTileItems.Values(), *board.discoveryBook, *claim.inventory, missions,
                                         claim);
    return newMissions;
}

} // namespace

RequestTask PlayerInitializationMockClient::GetSave(const Reply<PlayerSaveResponse>& success,
                                                    const Reply<PlayerSaveResponse>&) {
    return Grant(success, SaveManager::GetMockPlayerSave().m_save);
}

RequestTask PlayerInitializationMockClient::ResetSave(const Reply<PlayerSaveResponse>& success,
                                                      const Reply<PlayerSaveResponse>&) {
    return Grant(success, PlayerSave::CreateNewSaveClient(Configuration().m_engineVersion.MainEngineVersion));
}

RequestTask PlayerInitializationMockClient::Login(const Ref<PlayerLoginData>&,
                                                  const Reply<PlayerLoginResponse>& success,
                                                  const Reply<PlayerLoginResponse>&) {
    const MockSave copy = SaveManager::GetMockPlayerSave();
    const auto answer = MakeRef<PlayerLoginResponse>(ResponseStatus::OK);
    answer->newMissions = BringUpToDate(*copy);
    answer->PlayerId = MockedPlayerId;
    answer->currentServerTime = Clock::Current().LocalNow();
    answer->playerSave = copy.m_save;
    return CompletedTask(RequestCallback<PlayerLoginResponse>::Create(success, answer));
}

RequestTask PlayerInitializationMockClient::SetPlayerName(const std::string& name, const Reply<StringResponse>& success,
                                                          const Reply<StringResponse>& error) {
    return CompletedTask(
        RequestCallback<StringResponse>::Create(success, error, MakeRef<StringResponse>(ResponseStatus::OK, name)));
}

RequestTask PlayerInitializationMockClient::ServerTime(const Reply<DateTime>& success) {
    return CompletedTask(RequestCallback<DateTime>::Create(success, MakeRef<DateTime>(Clock::Current().LocalNow())));
}

RequestTask PlayerInitializationMockClient::GetSaveMetadata(const Reply<SaveMetadataResponse>& success,
                                                            const Ref<Authentication>&) {
    return Grant(success);
}

RequestTask PlayerInitializationMockClient::SetSaveAsDisabled(const Reply<BaseResponse>& success,
                                                              const Ref<Authentication>&) {
    return Grant(success);
}

RequestTask PlayerInitializationMockClient::StartCrossLink(const Reply<StartLinkAccountResponse>& success) {
    return Grant(success);
}

RequestTask PlayerInitializationMockClient::CompleteCrossLink(const Reply<CompleteLinkAccountResponse>& success,
                                                              const Ref<LinkAccountValidationData>&) {
    return Grant(success);
}

} // namespace Velmor
