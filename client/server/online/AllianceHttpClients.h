#pragma once

#include "client/server/clients/AllianceClients.h"
#include "client/server/online/HTTPServiceClient.h"
#include "engine/state/city/Alliance.h"

namespace Velmor {

class AllianceHttpClient final : public HTTPServiceClient, public IAllianceClient {
public:
    RequestTask CompleteOrder(const Ref<AllianceBigOrderValidationData>& data, const Reply<BaseResponse>& success,
                              const Reply<BaseResponse>& error) override {
        return Post("Alliance/CompleteOrder", data, success, error);
    }
    RequestTask ClaimOrder(const Ref<AllianceBigOrderValidationData>& data, const Reply<BaseResponse>& success,
                           const Reply<BaseResponse>& error) override {
        return Post("Alliance/ClaimOrder", data, success, error);
    }
    RequestTask UnclaimOrder(const Ref<AllianceBigOrderValidationData>& data, const Reply<BaseResponse>& success,
                             const Reply<BaseResponse>& error) override {
        return Post("Alliance/UnclaimOrder", data, success, error);
    }
    RequestTask SwitchOrder(const Ref<AllianceBigOrderValidationData>& data, const Reply<BaseResponse>& success,
                            const Reply<BaseResponse>& error) override {
        return Post("Alliance/SwitchOrder", data, success, error);
    }
    RequestTask ChangeName(const Ref<ChangeNameAllianceData>& data, const Reply<StringResponse>& success,
                           const Reply<StringResponse>& error) override {
        return RequestTaskQueueManager::QueueRequest([=, self = Keep(this)] {
            const SentRequest request = self->SendPostJsonRequest("Alliance/ChangeName", data, true);
            return CreateRequestCallbackBaseResponseAsync(request, success, TakingBack(request.raise, error));
        });
    }
    RequestTask FirstTimeCreate(const Ref<ChangeNameAllianceData>& data, const Reply<BaseResponse>& success,
                                const Reply<BaseResponse>& error) override {
        return Post("Alliance/FirstTimeCreate", data, success, error);
    }
    RequestTask FirstTimeAutoJoin(const Ref<ChangeNameAllianceData>& data, const Reply<BaseResponse>& success,
                                  const Reply<BaseResponse>& error) override {
        return Post("Alliance/FirstTimeAutoJoin", data, success, error);
    }
    RequestTask GetAllianceSuggestions(const Ref<SearchAllianceData>& data, const Reply<AllianceList>& success,
                                       const Reply<AllianceList>& error) override {
        return PostForList("Alliance/GetAllianceSuggestions", data, success, error);
    }
    RequestTask FirstTimeGetAllianceSuggestions(const Ref<SearchAllianceData>& data, const Reply<AllianceList>& success,
                                                const Reply<AllianceList>& error) override {
        return PostForList("Alliance/FirstTimeGetAllianceSuggestions", data, success, error);
    }
    RequestTask SearchAlliances(const Ref<SearchAllianceData>& data, const Reply<AllianceList>& success,
                                const Reply<AllianceList>& error) override {
        return PostForList("Alliance/SearchAlliances", data, success, error);
    }
    RequestTask SetAutojoin(const Ref<AllianceJoinSettingsData>& data, const Reply<BaseResponse>& success,
                            const Reply<BaseResponse>& error) override {
        return Post("Alliance/SetAutojoin", data, success, error);
    }
    RequestTask AllianceJoin(const Ref<AllianceIdValidationData>& data, const Reply<BaseResponse>& success,
                             const Reply<BaseResponse>& error) override {
        return Post("Alliance/Join", data, success, error);
    }
    RequestTask AllianceLeave(const Ref<ChangeNameAllianceData>& data, const Reply<BaseResponse>& success,
                              const Reply<BaseResponse>& error) override {
        return Post("Alliance/Leave", data, success, error);
    }
    RequestTask AllianceKick(const Ref<KickAllianceData>& data, const Reply<BaseResponse>& success,
                             const Reply<BaseResponse>& error) override {
        return Post("Alliance/Kick", data, success, error, RowVersion::Keep);
    }
    RequestTask ValidateGetSocialGroup(const Ref<BaseValidationData>& data, const Reply<BaseResponse>& success,
                                       const Reply<BaseResponse>& error) override {
        return Post("Alliance/ValidateGetSocialGroup", data, success, error);
    }

private:
    /// A rename gives its row version back after any failure, where other actions do so only after a refusal.
    static Reply<StringResponse> TakingBack(const RowVersionRaise& raise, const Reply<StringResponse>& error) {
        return [raise, error](const StringResponse& answer) {
            raise.TakeBack();
            if (error) {
                error(answer);
            }
        };
    }

    RequestTask PostForList(const char* path, const Ref<SearchAllianceData>& data, const Reply<AllianceList>& success,
                            const Reply<AllianceList>& error) const {
        return RequestTaskQueueManager::QueueRequest([=, self = Keep(this)] {
            return CreateRequestCallbackGenericResponseAsync(self->SendPostJsonRequest(path, data, false), success,
                                                             error);
        });
    }
};

} // namespace Velmor
