/*
 * Sends the requests for the challenge pass, daily buffs, mail, gift codes and ads. Passes and
 * rewards are reduced to IDs or small data objects here, while mail, gift code and install data
 * are built by the caller and passed on as they are. Each method gives the client's task to
 * Register. Two of them also return it, for callers that need to follow the request itself.
 */
#include "client/server/wrappers/LiveOpsValidation.h"

#include "engine/data/buyables/AdReward.h"
#include "engine/data/liveops/ChallengePass.h"

namespace Velmor {

RequestTask ChallengePassValidation::GetRecentChallengePasses(const Reply<ChallengePassResponse>& success) {
    // Held in a local so that one and the same task is registered and returned; a second client
    // call would make a second request.
    const RequestTask request = Client().GetRecentChallengePasses(success);
    Register(request);
    return request;
}

void ChallengePassValidation::ActivateChallengePass(const ChallengePass& pass, const Reply<BaseResponse>& success) {
    Register(Client().ActivateChallengePass(MakeRef<GenericValidationData>(pass.Id), success));
}

void ChallengePassValidation::RedeemAndDeactivePass(int challengePassId, const Reply<BaseResponse>& success) {
    // Takes a bare ID, so the caller needs no ChallengePass object at hand.
    Register(Client().RedeemAndDeactivePass(MakeRef<GenericValidationData>(challengePassId), success));
}

void ChallengePassValidation::RedeemReward(const ChallengePassProgress::ChallengePassRewardStatus& reward,
                                           const Reply<BaseResponse>& success) {
    // A reward is named by index and premium flag together: index 3 with the flag set and index 3
    // without it are different rewards.
    Register(Client().RedeemReward(MakeRef<ChallengePassRewardValidationData>(reward.index, reward.premium), success));
}

void ChallengePassValidation::BuyPremiumChallengePass(const ChallengePassProgress& progress,
                                                      const Reply<BaseResponse>& success) {
    // The ID is that of the pass, not of the progress, so progress must have its pass set.
    Register(Client().BuyChallengePass(MakeRef<GenericValidationData>(progress.challengePass->Id), success));
}

void DailyLiveOpsValidation::UpdateDailyLiveOpsState(const Reply<DailyBuffLiveDataResponse>& success) {
    Register(Client().UpdateDailyLiveOpsState(MakeRef<BaseValidationData>(), success));
}

void MailBoxValidation::GetMails(const Reply<MailBoxResponse>& success) {
    // The data is default-built and names no mail, unlike in the three calls below, where the
    // caller supplies it.
    Register(Client().GetMails(MakeRef<MailBoxValidationData>(), success));
}

void MailBoxValidation::ClaimMail(const Ref<MailBoxValidationData>& data, const Reply<BaseResponse>& success) {
    Register(Client().ClaimMail(data, success));
}

void MailBoxValidation::DeleteMail(const Ref<MailBoxValidationData>& data, const Reply<BaseResponse>& success) {
    Register(Client().DeleteMail(data, success));
}

void MailBoxValidation::ReadMail(const Ref<MailBoxValidationData>& data, const Reply<BaseResponse>& success) {
    Register(Client().ReadMail(data, success));
}

void RedeemCodeValidation::ClaimRedeemCode(const Ref<RedeemCodeValidationData>& data,
                                           const Reply<RedeemCodeResponse>& success,
                                           const Reply<RedeemCodeResponse>& error) {
    Register(Client().ClaimRedeemCode(data, success, error));
}

RequestTask AdsValidationWrapper::RedeemAd(const AdReward& selectedReward, const std::string& targetPlacement,
                                           int genericIdentifier, std::optional<Point> genericPoint,
                                           const Reply<BaseResponse>& success) {
    // An absent point stays std::nullopt, so it is not confused with a real point such as (0, 0).
    // The identifier has no such form, so the caller must always give a number.
    const auto data =
        MakeRef<RedeemAdValidationData>(selectedReward.Id, targetPlacement, genericIdentifier, genericPoint);
    const RequestTask request = Client().RedeemAd(data, success);
    Register(request);
    return request;
}

void AdsValidationWrapper::AddAppsflyerData(const Ref<AppsFlyerData>& data, const Reply<BaseResponse>& success) {
    Register(Client().AddAppsflyerData(data, success));
}

} // namespace Velmor
