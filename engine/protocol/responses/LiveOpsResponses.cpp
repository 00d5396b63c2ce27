#include "engine/protocol/responses/LiveOpsResponses.h"

#include "core/Type.h"
#include "engine/data/liveops/ChallengePass.h"
#include "engine/data/liveops/DailyBuffLiveData.h"
#include "engine/data/liveops/RedeemCodeLiveData.h"
#include "engine/state/base/RecordChecks.h"
#include "engine/state/liveops/MailBoxState.h"

namespace Velmor {

void ChallengePassResponse::Describe(Type<ChallengePassResponse>& type) {
    type.Base<BaseResponse>().Field("challengePasses", &ChallengePassResponse::challengePasses);
}

void DailyBuffLiveDataResponse::Describe(Type<DailyBuffLiveDataResponse>& type) {
    type.Base<BaseResponse>().Field("dailyBuffLiveDatas", &DailyBuffLiveDataResponse::dailyBuffLiveDatas);
}

void MailBoxResponse::Describe(Type<MailBoxResponse>& type) {
    type.Base<BaseResponse>()
        .Field("mailBoxState", &MailBoxResponse::mailBoxState)
        .AfterRead([](MailBoxResponse& answer) {
            if (!answer.mailBoxState) {
                return;
            }
            // A letter whose gift fails its checks is taken with the rest and kept aside in the box (it tells the log
            // itself as it is read); a gap in the list holds nothing to keep.
            const auto gaps = std::erase(answer.mailBoxState->mailBoxSaveStates, nullptr);
            if (gaps > 0) {
                RecordChecks::SetAside("A letter of an answer", "The answer's letter is missing");
            }
        });
}

void RedeemCodeResponse::Describe(Type<RedeemCodeResponse>& type) {
    type.Base<BaseResponse>()
        .Field("redeemCodeAmountData", &RedeemCodeResponse::redeemCodeAmountData)
        .AfterRead([](RedeemCodeResponse& answer) {
            if (answer.status != ResponseStatus::OK || !answer.redeemCodeAmountData) {
                return;
            }
            // The answer holds one gift: one that fails its checks is set aside, and the code counts as refused, so
            // that the player hears that it did not work and nothing is paid.
            if (const std::optional<std::string> fault =
                    RecordChecks::FaultOf([&] { RecordChecks::Gift("answer's gift", *answer.redeemCodeAmountData); })) {
                RecordChecks::SetAside("The gift of a redeem code", *fault);
                answer.status = ResponseStatus::VALIDATIONERROR;
                answer.DebugMessage = *fault;
                answer.redeemCodeAmountData.reset();
            }
        });
}

void DebugRedeemCodeResponse::Describe(Type<DebugRedeemCodeResponse>& type) {
    type.Base<BaseResponse>().Field("redeemCodeLiveDatas", &DebugRedeemCodeResponse::redeemCodeLiveDatas);
}

} // namespace Velmor
