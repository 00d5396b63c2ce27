/*
 * Registers four live-ops requests with the type system, each with the BaseValidationData part
 * first and then its own fields by string name. The string is separate from the member, so
 * renaming a member does not change it.
 */
#include "engine/protocol/requests/LiveOpsRequests.h"

#include "core/Type.h"
#include "engine/data/liveops/RedeemCodeLiveData.h"

namespace Velmor {

void ChallengePassRewardValidationData::Describe(Type<ChallengePassRewardValidationData>& type) {
    type.Base<BaseValidationData>()
        .Field("rewardIndex", &ChallengePassRewardValidationData::rewardIndex)
        .Field("premium", &ChallengePassRewardValidationData::premium);
}

void MailBoxValidationData::Describe(Type<MailBoxValidationData>& type) {
    type.Base<BaseValidationData>().Field("mailBoxSaveStateIdToClaim",
                                          &MailBoxValidationData::mailBoxSaveStateIdToClaim);
}

void RedeemCodeValidationData::Describe(Type<RedeemCodeValidationData>& type) {
    type.Base<BaseValidationData>().Field("redeemCode", &RedeemCodeValidationData::redeemCode);
}

// Uses the same name as the plain request above, but for a reference to live data instead of text.
void RedeemCodeValidationData_Inner::Describe(Type<RedeemCodeValidationData_Inner>& type) {
    type.Base<BaseValidationData>().Field("redeemCode", &RedeemCodeValidationData_Inner::redeemCode);
}

} // namespace Velmor
