/*
 * Turns the calls for missions, the avatar and the tutorials into typed calls of server endpoints.
 * The mission and avatar operations go through Post to the client's Serve, with or without a
 * record from the caller. The tutorial operation is pure and does not pass through Post, so each
 * concrete client decides how to send it.
 */
#pragma once

#include "client/server/clients/ServiceClient.h"
#include "engine/protocol/BaseResponse.h"
#include "engine/protocol/requests/AvatarRequests.h"
#include "engine/protocol/requests/CommonRequests.h"
#include "engine/protocol/requests/MissionRequests.h"
#include "engine/protocol/responses/MissionResponses.h"

namespace Velmor {

// A declaration is enough, as the class is only named inside a Ref below; a file that makes or
// reads the data needs its definition.
class TutorialSaveData;

/// Missions, and the daily missions with their streak.
class IMissionClient : public ServiceClient {
public:
    ~IMissionClient() override;

    virtual RequestTask CompleteMissions(const Ref<CompleteMissionValidationData>& data,
                                         const Reply<BaseResponse>& success) {
        return Post("Mission/CompleteMissions", data, success);
    }
    // With no record to give, this uses the shorter Post, which makes a new BaseValidationData for
    // each call. ClaimDailyMissionStreakReward does the same.
    virtual RequestTask GetDailyMissions(const Reply<GetDailyMissionsResponse>& success) {
        return Post("Mission/GetDailyMissions", success);
    }
    virtual RequestTask RedeemDailyMissionReward(const Ref<GenericValidationData>& data,
                                                 const Reply<BaseResponse>& success) {
        return Post("Mission/RedeemDailyMissionReward", data, success);
    }
    virtual RequestTask ClaimDailyMissionStreakReward(const Reply<BaseResponse>& success) {
        return Post("Mission/ClaimDailyMissionStreakReward", success);
    }
};

/// The player's looks.
class IPlayerAvatarClient : public ServiceClient {
public:
    ~IPlayerAvatarClient() override;

    virtual RequestTask SetPlayerAvatar(const Ref<PlayerAvatarValidationData>& data,
                                        const Reply<BaseResponse>& success) {
        return Post("PlayerAvatar/SetPlayerAvatar", data, success);
    }
};

/// How far the tutorials have come. It is sent at once, beside the queue and without a stamp.
class ITutorialClient : public ServiceClient {
public:
    ~ITutorialClient() override;

    // The Ref is to const, so an implementation cannot change the caller's save data through it.
    virtual RequestTask SetTutorialProgress(const Ref<const TutorialSaveData>& data,
                                            const Reply<BaseResponse>& success) = 0;
};

} // namespace Velmor
