#include "client/frame/KettlewickConfigurationScriptable.h"
#include "client/server/ValidationWrapper.h"
#include "client/server/clients/PlayerInitClient.h"
#include "client/server/clients/ProgressClients.h"
#include "client/server/offline/OfflineBackend.h"
#include "client/server/offline/OfflineClients.h"
#include "core/Lists.h"
#include "core/time/Clock.h"
#include "engine/logic/avatar/PlayerAvatarLogic.h"
#include "engine/logic/avatar/PlayerAvatarValidationDataExtensions.h"
#include "engine/logic/missions/DailyMissions.h"
#include "engine/logic/player/LoginLogic.h"
#include "engine/save/CraftSaveData.h"
#include "engine/state/missions/ActiveMission.h"
#include "engine/state/missions/MissionContainer.h"

namespace Velmor::Offline {
namespace {

/// Logs in to the save that is installed. There are no accounts, so whatever concerns them is simply accepted.
class PlayerInitializationMockClient final : public IPlayerInitClient {
public:
    static constexpr int MockedPlayerId = 1;

    /// The caller installs the copy, so what the login unlocks and repairs becomes the player's in one step.
    RequestTask Login(const Ref<PlayerLoginData>&, const Reply<PlayerLoginResponse>& success,
                      const Reply<PlayerLoginResponse>&) override {
        return Decide(success, [](ServerSave& copy) {
            PlayerLoginResponse answer(OK);
            LoginLogic::UnlockMissions(copy.missions, copy.claim);
            answer.newMissions = Select(copy.missions.serverUpdatedMissions, &ActiveMission::MissionDescriptionId);
            LoginLogic::UpdateTrustCharacterChains(copy.book, copy.characters, copy.inventory, copy.missions,
                                                   copy.claim);
            LoginLogic::UpdateHouseComponentData(copy.board.Values(), copy.book, copy.inventory, copy.missions,
                                                 copy.claim);
            LoginLogic::FreeUnansweredCraftSlots(copy.save.craftSaveData->craftSlots);
            answer.PlayerId = MockedPlayerId;
            answer.currentServerTime = Clock::Current().LocalNow();
            answer.playerSave = Keep(&copy.save);
            return answer;
        });
    }

    RequestTask GetSave(const Reply<PlayerSaveResponse>& success, const Reply<PlayerSaveResponse>&) override {
        return Decide(success, [](ServerSave& copy) { return PlayerSaveResponse(OK, Keep(&copy.save)); });
    }

    RequestTask ResetSave(const Reply<PlayerSaveResponse>& success, const Reply<PlayerSaveResponse>&) override {
        const int engineVersion = Configuration().m_engineVersion.MainEngineVersion;
        return Answer(success, {}, PlayerSaveResponse(OK, PlayerSave::CreateNewSaveClient(engineVersion)));
    }

    RequestTask SetPlayerName(const std::string& name, const Reply<StringResponse>& success,
                              const Reply<StringResponse>& error) override {
        return Answer(success, error, StringResponse(OK, name));
    }
    RequestTask ServerTime(const Reply<DateTime>& success) override {
        return Answer(success, {}, Clock::Current().LocalNow());
    }
    RequestTask GetSaveMetadata(const Reply<SaveMetadataResponse>& success, const Ref<IdTokenSource>&) override {
        return Accept(success);
    }
    RequestTask SetSaveAsDisabled(const Reply<BaseResponse>& success, const Ref<IdTokenSource>&) override {
        return Accept(success);
    }
    RequestTask StartCrossLink(const Reply<StartLinkAccountResponse>& success) override { return Accept(success); }
    RequestTask CompleteCrossLink(const Reply<CompleteLinkAccountResponse>& success,
                                  const Ref<LinkAccountValidationData>&) override {
        return Accept(success);
    }
};

class MissionMockClient final : public IMissionClient {
public:
    RequestTask GetDailyMissions(const Reply<GetDailyMissionsResponse>& success) override {
        return Decide(success, [](ServerSave& copy) {
            const auto chosen =
                MissionLogic::GenerateDailyMissionsServer(copy.missions, TimeWrapper::GetLocalUtcOffset());
            return GetDailyMissionsResponse(OK, chosen, copy.missions.dailyMissionStreak->nextDailyMissions);
        });
    }

    RequestTask CompleteMissions(const Ref<CompleteMissionValidationData>&,
                                 const Reply<BaseResponse>& success) override {
        return Accept(success);
    }
    RequestTask RedeemDailyMissionReward(const Ref<GenericValidationData>&,
                                         const Reply<BaseResponse>& success) override {
        return Accept(success);
    }
    RequestTask ClaimDailyMissionStreakReward(const Reply<BaseResponse>& success) override { return Accept(success); }
};

class PlayerAvatarMockClient final : public IPlayerAvatarClient {
public:
    RequestTask SetPlayerAvatar(const Ref<PlayerAvatarValidationData>& data,
                                const Reply<BaseResponse>& success) override {
        return Decide(success, [&](ServerSave& copy) {
            const auto avatar = PlayerAvatarValidationDataExtensions::TryParsePlayerAvatarValidationData(*data);
            if (!avatar) {
                return BaseResponse(Refused, avatar.invalidMessage);
            }
            const auto verdict =
                PlayerAvatarLogic::PlayerAvatarValid(*avatar.value, *copy.save.playerAvatarSaveData->avatarUnlockState);
            return verdict ? BaseResponse(OK) : BaseResponse(Refused, verdict.invalidMessage);
        });
    }
};

class TutorialMockClient final : public ITutorialClient {
public:
    RequestTask SetTutorialProgress(const Ref<const TutorialSaveData>&, const Reply<BaseResponse>& success) override {
        return Accept(success);
    }
};

} // namespace

[[maybe_unused]] const bool s_installed[] = {
    OfflineInstalls::Add<IPlayerInitClient, PlayerInitializationMockClient>(),
    OfflineInstalls::Add<IMissionClient, MissionMockClient>(),
    OfflineInstalls::Add<IPlayerAvatarClient, PlayerAvatarMockClient>(),
    OfflineInstalls::Add<ITutorialClient, TutorialMockClient>(),
};

} // namespace Velmor::Offline
