#pragma once

#include <string>

#include "engine/protocol/BaseValidationData.h"

namespace Velmor {

class RedeemCodeLiveData;

/// A reward of the challenge pass, by its row and its track.
struct ChallengePassRewardValidationData final : BaseValidationData {
    static void Describe(Type<ChallengePassRewardValidationData>& type);

    ChallengePassRewardValidationData() = default;
    ChallengePassRewardValidationData(int rewardIndex, bool premium) : rewardIndex(rewardIndex), premium(premium) {}

    int rewardIndex = 0;
    bool premium = false;
};

/// The mail to read, claim or delete.
struct MailBoxValidationData final : BaseValidationData {
    static void Describe(Type<MailBoxValidationData>& type);

    MailBoxValidationData() = default;
    explicit MailBoxValidationData(int64_t mailBoxSaveStateIdToClaim)
        : mailBoxSaveStateIdToClaim(mailBoxSaveStateIdToClaim) {}

    int64_t mailBoxSaveStateIdToClaim = 0;
};

/// The code that the player typed.
struct RedeemCodeValidationData final : BaseValidationData {
    static void Describe(Type<RedeemCodeValidationData>& type);

    RedeemCodeValidationData() = default;
    explicit RedeemCodeValidationData(std::string redeemCode) : redeemCode(std::move(redeemCode)) {}

    std::string redeemCode;
};

/// The server's pairing of a typed code with its live data. It keeps only the request's save version.
struct RedeemCodeValidationData_Inner final : BaseValidationData {
    static void Describe(Type<RedeemCodeValidationData_Inner>& type);

    RedeemCodeValidationData_Inner() = default;
    RedeemCodeValidationData_Inner(const RedeemCodeValidationData& request, Ref<const RedeemCodeLiveData> redeemCode)
        : BaseValidationData(request.SRV, 0), redeemCode(std::move(redeemCode)) {}

    Ref<const RedeemCodeLiveData> redeemCode;
};

} // namespace Velmor
