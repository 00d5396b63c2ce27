#pragma once

#include "client/server/clients/ProgressClients.h"
#include "client/server/online/HTTPServiceClient.h"
#include "engine/save/TutorialSaveData.h"

namespace Velmor {

class MissionHttpClient final : public HTTPServiceClient, public IMissionClient {
public:
    RequestTask CompleteMissions(const Ref<CompleteMissionValidationData>& data,
                                 const Reply<BaseResponse>& success) override {
        return Post("Mission/CompleteMissions", data, success);
    }
    RequestTask GetDailyMissions(const Reply<GetDailyMissionsResponse>& success) override {
        return Post("Mission/GetDailyMissions", success);
    }
    RequestTask RedeemDailyMissionReward(const Ref<GenericValidationData>& data,
                                         const Reply<BaseResponse>& success) override {
        return Post("Mission/RedeemDailyMissionReward", data, success);
    }
    RequestTask ClaimDailyMissionStreakReward(const Reply<BaseResponse>& success) override {
        return Post("Mission/ClaimDailyMissionStreakReward", success);
    }
};

class PlayerAvatarHttpClient final : public HTTPServiceClient, public IPlayerAvatarClient {
public:
    RequestTask SetPlayerAvatar(const Ref<PlayerAvatarValidationData>& data,
                                const Reply<BaseResponse>& success) override {
        return Post("PlayerAvatar/SetPlayerAvatar", data, success);
    }
};

class TutorialHttpClient final : public HTTPServiceClient, public ITutorialClient {
public:
    RequestTask SetTutorialProgress(const Ref<const TutorialSaveData>& data,
                                    const Reply<BaseResponse>& success) override {
        return CreateRequestCallbackBaseResponseAsync(SendPostJsonRequest("Player/SetTutorialProgress", data), success);
    }
};

} // namespace Velmor
