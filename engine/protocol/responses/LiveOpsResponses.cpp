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
        .AfterRead([](const MailBoxResponse& answer) {
            if (answer.status != ResponseStatus::OK || !answer.mailBoxState) {
                return;
            }
            for (const Ref<MailBoxSaveState>& mail : answer.mailBoxState->mailBoxSaveStates) {
                if (!mail) {
                    RecordChecks::Refuse("answer's mail", "is missing");
                }
                RecordChecks::Gift("answer's mail's gift", mail->mailBoxLiveCrossSave.redeemCodeAmountData);
            }
        });
}

void RedeemCodeResponse::Describe(Type<RedeemCodeResponse>& type) {
    type.Base<BaseResponse>()
        .Field("redeemCodeAmountData", &RedeemCodeResponse::redeemCodeAmountData)
        .AfterRead([](const RedeemCodeResponse& answer) {
            if (answer.status == ResponseStatus::OK && answer.redeemCodeAmountData) {
                RecordChecks::Gift("answer's gift", *answer.redeemCodeAmountData);
            }
        });
}

void DebugRedeemCodeResponse::Describe(Type<DebugRedeemCodeResponse>& type) {
    type.Base<BaseResponse>().Field("redeemCodeLiveDatas", &DebugRedeemCodeResponse::redeemCodeLiveDatas);
}

} // namespace Velmor
