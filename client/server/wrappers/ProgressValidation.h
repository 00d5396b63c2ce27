#pragma once

#include "client/server/ValidationWrapper.h"
#include "client/server/clients/ProgressClients.h"

namespace Velmor {

class MissionDescription;
class PlayerAvatar;

/// Missions, and the daily missions with their streak.
class MissionValidationWrapper : public ValidationWrapper<IMissionClient> {
public:
    static void CompleteMission(const std::vector<int>& completedMissions, const Reply<BaseResponse>& success = {});
    static void GetDailyMissions(const Reply<GetDailyMissionsResponse>& success = {});
    static void RedeemDailyMissionReward(const MissionDescription& mission, const Reply<BaseResponse>& success = {});
    static void ClaimDailyMissionStreakReward(const Reply<BaseResponse>& success = {});
};

/// The player's looks.
class PlayerAvatarValidationWrapper : public ValidationWrapper<IPlayerAvatarClient> {
public:
    static void SetPlayerAvatar(const PlayerAvatar& avatar, const Reply<BaseResponse>& success = {});
    /// Throws for an avatar without skin or hair.
    static Ref<PlayerAvatarValidationData> TurnPlayerAvatarIntoValidationData(const PlayerAvatar& avatar);
};

/// How far the tutorials have come. It is sent at once, beside the queue and without a stamp.
class TutorialValidationWrapper : public ValidationWrapper<ITutorialClient> {
public:
    static void SetTutorialProgress(const TutorialSaveData& tutorials, const Reply<BaseResponse>& success = {});
};

} // namespace Velmor
