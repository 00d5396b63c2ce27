/*
 * Answers the challenge pass, daily buff, mail, redeem code and ad requests inside the process.
 * Requests that need a ruling go through Decide or DecideOrRefuse, which run a rule on a
 * short-lived copy of the save and put its result into a completed task, while Accept answers the
 * others with a plain OK. What a rule changes in its copy is not written back, so the answer has
 * to carry whatever the caller is meant to see. The array at the end ties each class to its
 * interface for OfflineInstalls.
 */
#include "client/frame/IEnumerableExtensions.h"
#include "client/frame/KettlewickConfigurationScriptable.h"
#include "client/server/ValidationWrapper.h"
#include "client/server/clients/LiveOpsClients.h"
#include "client/server/offline/OfflineBackend.h"
#include "client/server/offline/OfflineClients.h"
#include "core/Format.h"
#include "core/Numbers.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/board/items/GridItemData.h"
#include "engine/data/liveops/ChallengePass.h"
#include "engine/data/liveops/ChallengePassData.h"
#include "engine/data/liveops/DailyBuffLiveData.h"
#include "engine/data/liveops/RedeemCodeLiveData.h"
#include "engine/data/resources/Resource.h"
#include "engine/data/resources/ResourceExtensions.h"
#include "engine/logic/buyables/OfferBuyableLogic.h"
#include "engine/logic/liveops/DailyLiveOpsLogic.h"
#include "engine/logic/liveops/MailBoxLogic.h"
#include "engine/logic/liveops/RedeemCodeLogic.h"
#include "engine/state/liveops/ChallengePassProgress.h"
#include "engine/state/liveops/MailBoxState.h"

namespace Velmor::Offline {
namespace {

// Buying is the one request here that is checked against the save; activating, deactivating and
// redeeming are answered OK without a look at their data.
class ChallengePassMockClient final : public IChallengePassClient {
public:
    RequestTask GetRecentChallengePasses(const Reply<ChallengePassResponse>& success) override {
        // Nothing is filtered by time, so passes that have ended or not yet begun are listed too.
        std::vector<Ref<const ChallengePass>> passes =
            Select(ChallengePass::instances, [](auto pass) { return Keep(pass); });
        // The stand-by pass is added when there is no other, and the count makes sure that
        // RandomElement has something to pick from. With both tables empty, the answer is OK with
        // an empty list.
        if (passes.empty() && ChallengePassData::instances.Count() > 0) {
            passes.push_back(PassThatIsOver());
        }
        return Answer(success, {}, ChallengePassResponse(OK, passes));
    }

    RequestTask BuyChallengePass(const Ref<GenericValidationData>& data, const Reply<BaseResponse>& success) override {
        return Decide(success, [&](ServerSave& copy) {
            // A save without a running pass has a null progress, so that is tested before its id
            // is read. The purchase comes last because it changes the copy: a request for pass 7
            // while the progress is on pass 3 is refused before Purchase runs.
            const Ref<ChallengePassProgress> progress = copy.save.challengePassSaveData->challengePassProgress;
            return BaseResponse(OkIf(progress && progress->challengePassId == data->id &&
                                     ChallengePassBuyableLogic::Purchase(progress, copy.inventory, copy.buyables,
                                                                         copy.missions, copy.claim)));
        });
    }

    RequestTask ActivateChallengePass(const Ref<GenericValidationData>&, const Reply<BaseResponse>& success) override {
        return Accept(success);
    }
    RequestTask RedeemAndDeactivePass(const Ref<GenericValidationData>&, const Reply<BaseResponse>& success) override {
        return Accept(success);
    }
    RequestTask RedeemReward(const Ref<ChallengePassRewardValidationData>&,
                             const Reply<BaseResponse>& success) override {
        return Accept(success);
    }

private:
    // Builds a pass around randomly picked challenge data, with its whole span in the past. Each
    // request that falls back on it draws anew, so two answers may show different data under the
    // same Id.
    static Ref<ChallengePass> PassThatIsOver() {
        const Ref<ChallengePass> pass = MakeRef<ChallengePass>();
        // A fixed Id cannot clash with a listed pass, because this one is used when the list is
        // empty.
        pass->Id = 1;
        pass->challengePassData = IEnumerableExtensions::RandomElement(ChallengePassData::instances.Values());
        pass->Name = "mock_random_challengePass_" + pass->challengePassData->Name;
        // Both times count back from now: asked at noon on the 10th, the pass ran from noon on the
        // 6th to noon on the 8th.
        pass->startTime = TimeWrapper::UtcNow().AddDays(-4);
        pass->endTime = TimeWrapper::UtcNow().AddDays(-2);
        return pass;
    }
};

class DailyLiveOpsMockClient final : public IDailyLiveOpsClient {
public:
    RequestTask UpdateDailyLiveOpsState(const Ref<BaseValidationData>&,
                                        const Reply<DailyBuffLiveDataResponse>& success) override {
        return DecideOrRefuse(success, [](ServerSave& copy) {
            // One list feeds both the rule and the answer, so the caller gets the very buffs that
            // the state was updated with. The updated state itself stays behind in the copy.
            const auto buffs = DailyBuffLiveData::AllBuffs();
            DailyLiveOpsLogic::UpdateDailyLiveOpsState(*copy.save.dailyLiveOpsSaveData->dailyLiveOpsState, buffs);
            return DailyBuffLiveDataResponse(OK, buffs);
        });
    }
};

class MailBoxMockClient final : public IMailBoxClient {
public:
    RequestTask GetMails(const Ref<MailBoxValidationData>&, const Reply<MailBoxResponse>& success) override {
        return Decide(success, [](ServerSave& copy) {
            // The answer holds this mailbox through its Ref, which keeps it alive after the rest
            // of the copy is gone.
            const Ref<MailBoxState> mailBox = copy.save.mailBoxSaveData->mailBoxLiveState;
            MailBoxLogic::GetMailsOnClient(*mailBox, SampleMails());
            // Fresh entries lose their ADDED mark before the answer leaves, so the receiver does
            // not take them for changes still to be tracked. Other marks stay as they are.
            for (const Ref<MailBoxSaveState>& mail : mailBox->mailBoxSaveStates) {
                if (mail->isDirty == TrackingStatus::ADDED) {
                    mail->isDirty = TrackingStatus::UNCHANGED;
                }
            }
            return MailBoxResponse(OK, mailBox);
        });
    }

    // Claiming, deleting and reading each start from a new copy of the save, so a mail that
    // GetMails put into its own copy counts here once the client has it in its save.
    RequestTask ClaimMail(const Ref<MailBoxValidationData>& data, const Reply<BaseResponse>& success) override {
        return Decide(success, [&](ServerSave& copy) {
            return BaseResponse(OkIf(MailBoxLogic::ClaimMail(MailBoxOf(copy), MailId(*data), copy.grid.bubbles,
                                                             copy.inventory, copy.characters)));
        });
    }

    RequestTask DeleteMail(const Ref<MailBoxValidationData>& data, const Reply<BaseResponse>& success) override {
        return Decide(success, [&](ServerSave& copy) {
            return BaseResponse(OkIf(MailBoxLogic::DeleteMail(MailBoxOf(copy), MailId(*data))));
        });
    }

    RequestTask ReadMail(const Ref<MailBoxValidationData>& data, const Reply<BaseResponse>& success) override {
        return Decide(success, [&](ServerSave& copy) {
            return BaseResponse(OkIf(MailBoxLogic::ReadMail(MailBoxOf(copy), MailId(*data))));
        });
    }

private:
    // The constness of the ServerSave does not reach through its references, so the rules get a
    // mailbox that they can change.
    static MailBoxState& MailBoxOf(const ServerSave& copy) { return *copy.save.mailBoxSaveData->mailBoxLiveState; }
    // Deleting and reading take their mail from this field as well, although its name speaks of
    // claiming.
    static int MailId(const MailBoxValidationData& data) { return ToInt(data.mailBoxSaveStateIdToClaim); }

    // The ids 1 to 4 are the same on each call, so repeated requests offer the same mails and not
    // new ones.
    static std::vector<MailBoxLiveDataCrossSave> SampleMails() {
        const RedeemCodeAmountData item{.gridItemAmounts = {{GridItemData::GetInstance(1), 1}}};
        const RedeemCodeAmountData resource{
            .resourceAmounts = {ResourceExtensions::AsResourceCost(Resource::GetInstance(9), 3)}};
        // The address comes from the configuration, so this is the one mail whose text can differ
        // between setups.
        const std::string linked =
            Format(R"(mockMessage1 <link="{0}"><sprite name=gem><sprite name=gem> Come and visit us!</link>)",
                   Configuration().m_offlineMailLink);
        return {
            {.liveDataId = 1, .title = "mockTitle1", .message = linked, .redeemCodeAmountData = item},
            {.liveDataId = 2, .title = "mockTitle2", .message = "mockMessage2", .redeemCodeAmountData = item},
            {.liveDataId = 3, .title = "mockTitle3", .message = "mockMessage2", .redeemCodeAmountData = resource},
            {.liveDataId = 4, .title = "mockTitle4", .message = "mockMessage2", .redeemCodeAmountData = resource},
        };
    }
};

/// Offline, every code is worth the same.
class RedeemCodeMockClient final : public IRedeemCodeClient {
public:
    RequestTask ClaimRedeemCode(const Ref<RedeemCodeValidationData>&, const Reply<RedeemCodeResponse>& success,
                                const Reply<RedeemCodeResponse>& error) override {
        // The reward is made up on the spot as 50 of the gem resource, and the request is left
        // unnamed because the code that was entered plays no part.
        const auto redeem = [](ServerSave& copy) {
            const Ref<RedeemCodeLiveData> code = MakeRef<RedeemCodeLiveData>();
            code->redeemCodeAmountData.resourceAmounts = {
                ResourceExtensions::AsResourceCost(Resource::instances["gem"], 50)};
            const auto claim =
                RedeemCodeLogic::ClaimRedeemCodeServer(copy.inventory, code, copy.grid.bubbles, copy.characters);
            // The amounts are read from claimedCode on a refusal too, so the rule has to return a
            // code whether or not it paid.
            return RedeemCodeResponse(OkIf(claim.paid), claim.claimedCode->redeemCodeAmountData);
        };
        // Decide does not catch, so an exception from the rule leaves this method without reaching
        // either reply.
        return Decide(success, redeem, error);
    }
};

// Neither request opens a copy of the save, so no reward is worked out here.
class AdsMockClient final : public IAdsClient {
public:
    RequestTask RedeemAd(const Ref<RedeemAdValidationData>&, const Reply<BaseResponse>& success) override {
        return Accept(success);
    }
    RequestTask AddAppsflyerData(const Ref<AppsFlyerData>&, const Reply<BaseResponse>& success) override {
        return Accept(success);
    }
};

} // namespace

// The array exists for its initialisers: they call Add while the program's statics are set up, and
// nothing reads the values afterwards. A new client in this file needs its own line here.
[[maybe_unused]] const bool s_installed[] = {
    OfflineInstalls::Add<IChallengePassClient, ChallengePassMockClient>(),
    OfflineInstalls::Add<IDailyLiveOpsClient, DailyLiveOpsMockClient>(),
    OfflineInstalls::Add<IMailBoxClient, MailBoxMockClient>(),
    OfflineInstalls::Add<IRedeemCodeClient, RedeemCodeMockClient>(),
    OfflineInstalls::Add<IAdsClient, AdsMockClient>(),
};

} // namespace Velmor::Offline
