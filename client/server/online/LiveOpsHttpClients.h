#pragma once

#include "client/server/clients/LiveOpsClients.h"
#include "client/server/online/HTTPServiceClient.h"

namespace Velmor {

class ChallengePassHttpClient final : public HTTPServiceClient, public IChallengePassClient {
public:
    RequestTask GetRecentChallengePasses(const Reply<ChallengePassResponse>& success) override {
        return Queue([self = Keep(this)] { return self->SendGetRequest("ChallengePass/GetRecentChallengePasses"); },
                     success);
    }
    RequestTask ActivateChallengePass(const Ref<GenericValidationData>& data,
                                      const Reply<BaseResponse>& success) override {
        return Post("ChallengePass/ActivateChallengePass", data, success);
    }
    RequestTask RedeemAndDeactivePass(const Ref<GenericValidationData>& data,
                                      const Reply<BaseResponse>& success) override {
        return Post("ChallengePass/RedeemAndDeactivePass", data, success);
    }
    RequestTask RedeemReward(const Ref<ChallengePassRewardValidationData>& data,
                             const Reply<BaseResponse>& success) override {
        return Post("ChallengePass/RedeemReward", data, success);
    }
    RequestTask BuyChallengePass(const Ref<GenericValidationData>& data, const Reply<BaseResponse>& success) override {
        return Post("ChallengePass/BuyChallengePass", data, success);
    }
};

class DailyLiveOpsHttpClient final : public HTTPServiceClient, public IDailyLiveOpsClient {
public:
    RequestTask UpdateDailyLiveOpsState(const Ref<BaseValidationData>& data,
                                        const Reply<DailyBuffLiveDataResponse>& success) override {
        return Post("DailyLiveOps/UpdateDailyLiveOpsState", data, success);
    }
};

class MailBoxHttpClient final : public HTTPServiceClient, public IMailBoxClient {
public:
    RequestTask GetMails(const Ref<MailBoxValidationData>& data, const Reply<MailBoxResponse>& success) override {
        return Post("MailBox/GetMails", data, success);
    }
    RequestTask ClaimMail(const Ref<MailBoxValidationData>& data, const Reply<BaseResponse>& success) override {
        return Post("MailBox/ClaimMail", data, success);
    }
    RequestTask DeleteMail(const Ref<MailBoxValidationData>& data, const Reply<BaseResponse>& success) override {
        return Post("MailBox/DeleteMail", data, success);
    }
    RequestTask ReadMail(const Ref<MailBoxValidationData>& data, const Reply<BaseResponse>& success) override {
        return Post("MailBox/ReadMail", data, success);
    }
};

class RedeemCodeHttpClient final : public HTTPServiceClient, public IRedeemCodeClient {
public:
    RequestTask ClaimRedeemCode(const Ref<RedeemCodeValidationData>& data, const Reply<RedeemCodeResponse>& success,
                                const Reply<RedeemCodeResponse>& error) override {
        return Post("RedeemCode/ClaimRedeemCode", data, success, error);
    }
};

class AdsHttpClient final : public HTTPServiceClient, public IAdsClient {
public:
    RequestTask RedeemAd(const Ref<RedeemAdValidationData>& data, const Reply<BaseResponse>& success) override {
        return Post("Ads/RedeemAd", data, success);
    }
    RequestTask AddAppsflyerData(const Ref<AppsFlyerData>& data, const Reply<BaseResponse>& success) override {
        return Queue([data, self = Keep(this)] { return self->SendPostJsonRequest("Ads/AddAppsFlyerData", data); },
                     success);
    }
};

} // namespace Velmor
