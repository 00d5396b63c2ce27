#pragma once

#include "client/server/ValidationWrapper.h"
#include "client/server/clients/LiveOpsClients.h"
#include "engine/state/liveops/ChallengePassProgress.h"

namespace Velmor {

class AdReward;
class ChallengePass;

/// The challenge pass and its rewards.
class ChallengePassValidation : public ValidationWrapper<IChallengePassClient> {
public:
    /// The task tells the poller how the request has ended, answered or not.
    static RequestTask GetRecentChallengePasses(const Reply<ChallengePassResponse>& success = {});
    static void ActivateChallengePass(const ChallengePass& pass, const Reply<BaseResponse>& success = {});
    static void RedeemAndDeactivePass(int challengePassId, const Reply<BaseResponse>& success = {});
    static void RedeemReward(const ChallengePassProgress::ChallengePassRewardStatus& reward,
                             const Reply<BaseResponse>& success = {});
    static void BuyPremiumChallengePass(const ChallengePassProgress& progress, const Reply<BaseResponse>& success = {});
};

/// The buffs of the day.
class DailyLiveOpsValidation : public ValidationWrapper<IDailyLiveOpsClient> {
public:
    static void UpdateDailyLiveOpsState(const Reply<DailyBuffLiveDataResponse>& success = {});
};

/// The player's mail.
class MailBoxValidation : public ValidationWrapper<IMailBoxClient> {
public:
    static void GetMails(const Reply<MailBoxResponse>& success = {});
    static void ClaimMail(const Ref<MailBoxValidationData>& data, const Reply<BaseResponse>& success = {});
    static void DeleteMail(const Ref<MailBoxValidationData>& data, const Reply<BaseResponse>& success = {});
    static void ReadMail(const Ref<MailBoxValidationData>& data, const Reply<BaseResponse>& success = {});
};

/// Gift codes.
class RedeemCodeValidation : public ValidationWrapper<IRedeemCodeClient> {
public:
    static void ClaimRedeemCode(const Ref<RedeemCodeValidationData>& data,
                                const Reply<RedeemCodeResponse>& success = {},
                                const Reply<RedeemCodeResponse>& error = {});
};

/// The rewards of ads, and word of where an install came from.
class AdsValidationWrapper : public ValidationWrapper<IAdsClient> {
public:
    /// The task tells a caller that holds the screen how the request has ended.
    static RequestTask RedeemAd(const AdReward& selectedReward, const std::string& targetPlacement,
                                int genericIdentifier, std::optional<Point> genericPoint,
                                const Reply<BaseResponse>& success = {});
    static void AddAppsflyerData(const Ref<AppsFlyerData>& data, const Reply<BaseResponse>& success = {});
};

} // namespace Velmor
