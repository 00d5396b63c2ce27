/*
 * Joins the live-ops interfaces to OnlineClient, which posts their declared endpoints. Two classes
 * add an operation that does not fit this pattern and put it into the queue themselves.
 */
#pragma once

#include "client/server/clients/LiveOpsClients.h"
#include "client/server/online/HTTPServiceClient.h"

namespace Velmor {

class ChallengePassHttpClient final : public OnlineClient<IChallengePassClient> {
public:
    // A GET carries no record, so there are no stamps and no raise of the row version.
    RequestTask GetRecentChallengePasses(const Reply<ChallengePassResponse>& success) override {
        return Queue([self = Keep(this)] { return self->SendGetRequest("ChallengePass/GetRecentChallengePasses"); },
                     success);
    }
};

class DailyLiveOpsHttpClient final : public OnlineClient<IDailyLiveOpsClient> {};

class MailBoxHttpClient final : public OnlineClient<IMailBoxClient> {};

class RedeemCodeHttpClient final : public OnlineClient<IRedeemCodeClient> {};

class AdsHttpClient final : public OnlineClient<IAdsClient> {
public:
    RequestTask AddAppsflyerData(const Ref<AppsFlyerData>& data, const Reply<BaseResponse>& success) override {
        // The overload with two arguments sends `data` unstamped, though with the player's token.
        return Queue([data, self = Keep(this)] { return self->SendPostJsonRequest("Ads/AddAppsFlyerData", data); },
                     success);
    }
};

} // namespace Velmor
