/*
 * Carries the server's answers about challenge passes, daily buffs, mail and redeem codes as
 * structs on top of BaseResponse. Each one names its serialised fields in a static Describe and
 * takes its payload by value in a constructor; the inherited constructors leave the payload empty.
 * For mail and for a redeem code, Describe also adds a step that runs after reading and may change
 * the answer, so the receiver can see other values than were sent.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/data/liveops/RedeemCodeAmountData.h"
#include "engine/protocol/BaseResponse.h"

namespace Velmor {

// These four are held only through Ref, so a declaration is enough here. RedeemCodeAmountData sits
// by value in a std::optional, which needs the complete type and so its header.
class ChallengePass;
class DailyBuffLiveData;
class MailBoxState;
class RedeemCodeLiveData;

/// The recent challenge passes.
struct ChallengePassResponse final : BaseResponse {
    static void Describe(Type<ChallengePassResponse>& type);

    using BaseResponse::BaseResponse;
    ChallengePassResponse(ResponseStatus status, std::vector<Ref<const ChallengePass>> challengePasses)
        : BaseResponse(status), challengePasses(std::move(challengePasses)) {}

    std::vector<Ref<const ChallengePass>> challengePasses;
};

/// Today's buffs.
struct DailyBuffLiveDataResponse final : BaseResponse {
    static void Describe(Type<DailyBuffLiveDataResponse>& type);

    using BaseResponse::BaseResponse;
    DailyBuffLiveDataResponse(ResponseStatus status, std::vector<Ref<const DailyBuffLiveData>> dailyBuffLiveDatas)
        : BaseResponse(status), dailyBuffLiveDatas(std::move(dailyBuffLiveDatas)) {}

    std::vector<Ref<const DailyBuffLiveData>> dailyBuffLiveDatas;
};

/// The player's mails.
struct MailBoxResponse final : BaseResponse {
    static void Describe(Type<MailBoxResponse>& type);

    using BaseResponse::BaseResponse;
    MailBoxResponse(ResponseStatus status, Ref<MailBoxState> mailBoxState)
        : BaseResponse(status), mailBoxState(std::move(mailBoxState)) {}

    // Not const, unlike the live data in the other answers, because the step after reading erases
    // null letters from its list.
    Ref<MailBoxState> mailBoxState;
};

/// What a code paid.
struct RedeemCodeResponse final : BaseResponse {
    static void Describe(Type<RedeemCodeResponse>& type);

    using BaseResponse::BaseResponse;
    RedeemCodeResponse(ResponseStatus status, std::optional<RedeemCodeAmountData> redeemCodeAmountData)
        : BaseResponse(status), redeemCodeAmountData(std::move(redeemCodeAmountData)) {}

    // Empty when no gift was sent, and also when the gift failed its checks on reading, in which
    // case status has changed from OK to VALIDATIONERROR.
    std::optional<RedeemCodeAmountData> redeemCodeAmountData;
};

/// All the codes, for testing a server. The client does not ask for it.
struct DebugRedeemCodeResponse final : BaseResponse {
    static void Describe(Type<DebugRedeemCodeResponse>& type);

    using BaseResponse::BaseResponse;
    DebugRedeemCodeResponse(ResponseStatus status, std::vector<Ref<const RedeemCodeLiveData>> redeemCodeLiveDatas)
        : BaseResponse(status), redeemCodeLiveDatas(std::move(redeemCodeLiveDatas)) {}

    std::vector<Ref<const RedeemCodeLiveData>> redeemCodeLiveDatas;
};

} // namespace Velmor
