/*
 * Binds the mission, avatar and tutorial interfaces to the OnlineClient template and supplies the
 * one tutorial request that is written by hand.
 */
#pragma once

#include "client/server/clients/ProgressClients.h"
#include "client/server/online/HTTPServiceClient.h"
#include "engine/save/TutorialSaveData.h"

namespace Velmor {

class MissionHttpClient final : public OnlineClient<IMissionClient> {};

class PlayerAvatarHttpClient final : public OnlineClient<IPlayerAvatarClient> {};

class TutorialHttpClient final : public OnlineClient<ITutorialClient> {
public:
    // The save data is posted as JSON, and the pending request goes on with the success reply.
    RequestTask SetTutorialProgress(const Ref<const TutorialSaveData>& data,
                                    const Reply<BaseResponse>& success) override {
        return CreateRequestCallbackBaseResponseAsync(SendPostJsonRequest("Player/SetTutorialProgress", data), success);
    }
};

} // namespace Velmor
