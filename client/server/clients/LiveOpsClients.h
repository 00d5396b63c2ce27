#pragma once

#include "client/server/RequestCallback.h"
#include "engine/protocol/BaseResponse.h"
#include "engine/protocol/BaseValidationData.h"
#include "engine/protocol/requests/AdsRequests.h"
#include "engine/protocol/requests/CommonRequests.h"
#include "engine/protocol/requests/LiveOpsRequests.h"
#include "engine/protocol/responses/LiveOpsResponses.h"

namespace Velmor {

/// The challenge pass and its rewards.
class IChallengePassClient {
public:
    virtual ~IChallengePassClient() = default;

    virtual RequestTask GetRecentChallengePasses(const Reply<ChallengePassResponse>& success) = 0;
    virtual RequestTask ActivateChallengePass(const Ref<GenericValidationData>& data,
                                              const Reply<BaseResponse>& success) = 0;
    virtual RequestTask RedeemAndDeactivePass(const Ref<GenericValidationData>& data,
                                              const Reply<BaseResponse>& success) = 0;
    virtual RequestTask RedeemReward(const Ref<ChallengePassRewardValidationData>& data,
                                     const Reply<BaseResponse>& success) = 0;
    virtual RequestTask BuyChallengePass(const Ref<GenericValidationData>& data,
                                         const Reply<BaseResponse>& success) = 0;
};

/// The buffs of the day.
class IDailyLiveOpsClient {
public:
    virtual ~IDailyLiveOpsClient() = default;

    virtual RequestTask UpdateDailyLiveOpsState(const Ref<BaseValidationData>& data,
                                                const Reply<DailyBuffLiveDataResponse>& success) = 0;
};

/// The player's mail.
class IMailBoxClient {
public:
    virtual ~IMailBoxClient() = default;

    virtual RequestTask GetMails(const Ref<MailBoxValidationData>& data, const Reply<MailBoxResponse>& success) = 0;
    virtual RequestTask ClaimMail(const Ref<MailBoxValidationData>& data, const Reply<BaseResponse>& success) = 0;
    virtual RequestTask DeleteMail(const Ref<MailBoxValidationData>& data, const Reply<BaseResponse>& success) = 0;
    virtual RequestTask ReadMail(const Ref<MailBoxValidationData>& data, const Reply<BaseResponse>& success) = 0;
};

/// Gift codes.
class IRedeemCodeClient {
public:
    virtual ~IRedeemCodeClient() = default;

    virtual RequestTask ClaimRedeemCode(const Ref<RedeemCodeValidationData>& data,
                                        const Reply<RedeemCodeResponse>& success,
                                        const Reply<RedeemCodeResponse>& error) = 0;
};

/// The rewards of ads, and word of where an install came from.
class IAdsClient {
public:
    virtual ~IAdsClient() = default;

    virtual RequestTask RedeemAd(const Ref<RedeemAdValidationData>& data, const Reply<BaseResponse>& success) = 0;
    virtual RequestTask AddAppsflyerData(const Ref<AppsFlyerData>& data, const Reply<BaseResponse>& success) = 0;
};

} // namespace Velmor
