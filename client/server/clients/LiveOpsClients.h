/*
 * Turns the calls for the challenge pass, the daily buffs, mail, gift codes and ads into typed
 * calls of server endpoints. An operation with a body gives Post a path, a record and its replies;
 * Post takes the answer class from the type of the reply and passes one EndpointCall to Serve. A
 * client either supplies Serve, which then answers what it does not override, or overrides the
 * operations themselves. The two pure operations have no such route, so each concrete client must
 * write them.
 */
#pragma once

#include "client/server/clients/ServiceClient.h"
#include "engine/protocol/BaseResponse.h"
#include "engine/protocol/BaseValidationData.h"
#include "engine/protocol/requests/AdsRequests.h"
#include "engine/protocol/requests/CommonRequests.h"
#include "engine/protocol/requests/LiveOpsRequests.h"
#include "engine/protocol/responses/LiveOpsResponses.h"

namespace Velmor {

/// The challenge pass and its rewards.
class IChallengePassClient : public ServiceClient {
public:
    // Defined in LiveOpsClients.cpp, because it is the one virtual function here that is neither
    // inline nor pure. Defined inline, it would no longer tie the table to that file, and the
    // operations below could be compiled where the body of EnvelopeClass::Of is not included.
    ~IChallengePassClient() override;

    virtual RequestTask GetRecentChallengePasses(const Reply<ChallengePassResponse>& success) = 0;
    // Post deduces T from `success`, here BaseResponse, so the answer is parsed as the plain
    // envelope. Without an `error` argument, an empty reply goes to RequestCallback in its place.
    virtual RequestTask ActivateChallengePass(const Ref<GenericValidationData>& data,
                                              const Reply<BaseResponse>& success) {
        return Post("ChallengePass/ActivateChallengePass", data, success);
    }
    virtual RequestTask RedeemAndDeactivePass(const Ref<GenericValidationData>& data,
                                              const Reply<BaseResponse>& success) {
        return Post("ChallengePass/RedeemAndDeactivePass", data, success);
    }
    virtual RequestTask RedeemReward(const Ref<ChallengePassRewardValidationData>& data,
                                     const Reply<BaseResponse>& success) {
        return Post("ChallengePass/RedeemReward", data, success);
    }
    virtual RequestTask BuyChallengePass(const Ref<GenericValidationData>& data, const Reply<BaseResponse>& success) {
        return Post("ChallengePass/BuyChallengePass", data, success);
    }
};

/// The buffs of the day.
class IDailyLiveOpsClient : public ServiceClient {
public:
    ~IDailyLiveOpsClient() override;

    virtual RequestTask UpdateDailyLiveOpsState(const Ref<BaseValidationData>& data,
                                                const Reply<DailyBuffLiveDataResponse>& success) {
        return Post("DailyLiveOps/UpdateDailyLiveOpsState", data, success);
    }
};

/// The player's mail.
class IMailBoxClient : public ServiceClient {
public:
    ~IMailBoxClient() override;

    // The four mail operations share one record class, so only the path tells them apart. This one
    // alone has a richer answer.
    virtual RequestTask GetMails(const Ref<MailBoxValidationData>& data, const Reply<MailBoxResponse>& success) {
        return Post("MailBox/GetMails", data, success);
    }
    virtual RequestTask ClaimMail(const Ref<MailBoxValidationData>& data, const Reply<BaseResponse>& success) {
        return Post("MailBox/ClaimMail", data, success);
    }
    virtual RequestTask DeleteMail(const Ref<MailBoxValidationData>& data, const Reply<BaseResponse>& success) {
        return Post("MailBox/DeleteMail", data, success);
    }
    virtual RequestTask ReadMail(const Ref<MailBoxValidationData>& data, const Reply<BaseResponse>& success) {
        return Post("MailBox/ReadMail", data, success);
    }
};

/// Gift codes.
class IRedeemCodeClient : public ServiceClient {
public:
    ~IRedeemCodeClient() override;

    // Both replies must name the same answer class, since Post deduces a single T from the two.
    virtual RequestTask ClaimRedeemCode(const Ref<RedeemCodeValidationData>& data,
                                        const Reply<RedeemCodeResponse>& success,
                                        const Reply<RedeemCodeResponse>& error) {
        return Post("RedeemCode/ClaimRedeemCode", data, success, error);
    }
};

/// The rewards of ads, and word of where an install came from.
class IAdsClient : public ServiceClient {
public:
    ~IAdsClient() override;

    virtual RequestTask RedeemAd(const Ref<RedeemAdValidationData>& data, const Reply<BaseResponse>& success) {
        return Post("Ads/RedeemAd", data, success);
    }
    // A client that leaves RedeemAd to Serve must still write this one.
    virtual RequestTask AddAppsflyerData(const Ref<AppsFlyerData>& data, const Reply<BaseResponse>& success) = 0;
};

} // namespace Velmor
