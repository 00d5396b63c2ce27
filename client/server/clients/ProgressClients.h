#pragma once

#include "client/server/RequestCallback.h"
#include "engine/protocol/BaseResponse.h"
#include "engine/protocol/requests/AvatarRequests.h"
#include "engine/protocol/requests/CommonRequests.h"
#include "engine/protocol/requests/MissionRequests.h"
#include "engine/protocol/responses/MissionResponses.h"

namespace Velmor {

class TutorialSaveData;

/// Missions, and the daily missions with their streak.
class IMissionClient {
public:
    virtual ~IMissionClient() = default;

    virtual RequestTask CompleteMissions(const Ref<CompleteMissionValidationData>& data,
                                         const Reply<BaseResponse>& success) = 0;
    virtual RequestTask GetDailyMissions(const Reply<GetDailyMissionsResponse>& success) = 0;
    virtual RequestTask RedeemDailyMissionReward(const Ref<GenericValidationData>& data,
                                                 const Reply<BaseResponse>& success) = 0;
    virtual RequestTask ClaimDailyMissionStreakReward(const Reply<BaseResponse>& success) = 0;
};

/// The player's looks.
class IPlayerAvatarClient {
public:
    virtual ~IPlayerAvatarClient() = default;

    virtual RequestTask SetPlayerAvatar(const Ref<PlayerAvatarValidationData>& data,
                                        const Reply<BaseResponse>& success) = 0;
};

/// How far the tutorials have come. It is sent at once, beside the queue and without a stamp.
class ITutorialClient {
public:
    virtual ~ITutorialClient() = default;

    virtual RequestTask SetTutorialProgress(const Ref<const TutorialSaveData>& data,
                                            const Reply<BaseResponse>& success) = 0;
};

} // namespace Velmor
