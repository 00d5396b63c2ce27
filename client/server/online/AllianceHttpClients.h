#pragma once

#include "client/server/clients/AllianceClients.h"
#include "client/server/online/HTTPServiceClient.h"
#include "engine/state/city/Alliance.h"

namespace Velmor {

class AllianceHttpClient final : public OnlineClient<IAllianceClient> {
public:
    RequestTask ChangeName(const Ref<ChangeNameAllianceData>& data, const Reply<StringResponse>& success,
                           const Reply<StringResponse>& error) override {
        return RequestTaskQueueManager::QueueRequest([=, self = Keep(this)] {
            const SentRequest request = self->SendPostJsonRequest("Alliance/ChangeName", data, true);
            return CreateRequestCallbackBaseResponseAsync(request, success, TakingBack(request.raise, error));
        });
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
