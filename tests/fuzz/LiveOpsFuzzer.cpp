#include "client/community/liveops/ChallengePassMenu.h"
#include "client/community/liveops/MailBoxManagerMB.h"
#include "client/community/liveops/MailBoxWindow.h"
#include "core/Enums.h"
#include "core/serial/Serializer.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/liveops/ChallengePass.h"
#include "engine/data/liveops/DailyBuffData.h"
#include "engine/data/liveops/DailyBuffLiveData.h"
#include "engine/logic/liveops/DailyLiveOpsLogic.h"
#include "engine/logic/liveops/MailBoxLogic.h"
#include "engine/protocol/responses/LiveOpsResponses.h"
#include "engine/state/liveops/ChallengePassProgress.h"
#include "engine/state/liveops/DailyLiveOpsState.h"
#include "engine/state/liveops/MailBoxState.h"
#include "platform/desktop/Process.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/text/RichText.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/ReadAnswer.h"
#include "tests/fuzz/ShippedRules.h"

namespace Velmor {
namespace {

/// What the mailbox does with the server's mails: merges them, counts them, and lays out their texts.
void ReadMails(const MailBoxResponse& answer, const SpriteLibrary& sprites) {
    if (!answer.mailBoxState) {
        return;
    }
    MailBoxState box;
    std::vector<MailBoxLiveDataCrossSave> mails;
    for (const Ref<MailBoxSaveState>& mail : answer.mailBoxState->mailBoxSaveStates) {
        if (mail) {
            mails.push_back(mail->mailBoxLiveCrossSave);
        }
    }
    MailBoxLogic::GetMailsOnClient(box, mails);
    MailBoxManagerMB::UnreadCount(box);
    for (const MailBoxLiveDataCrossSave& mail : mails) {
        RichText::Parse(mail.title, &sprites);
        RichText::Parse(mail.message, &sprites);
        MailRewardsDisplay::HasRewards(mail.redeemCodeAmountData);
        MailBoxLogic::ReadMail(box, mail.liveDataId);
    }
}

/// What the challenge pass does with the server's passes, short of the save: its rows and its time left.
void ReadPasses(const ChallengePassResponse& answer) {
    for (const Ref<const ChallengePass>& pass : answer.challengePasses) {
        if (!pass || !pass->DataOK()) {
            continue;
        }
        pass->ChallengeActive();
        ChallengePassMenu::TimeLeftText(pass->endTime - TimeWrapper::UtcNow());
        const ChallengePassProgress progress(pass);
        ChallengePassMenu::GetChallengePassRewardStatuses(progress);
    }
}

/// What the daily buffs do with the server's list, on a state of their own.
void ReadBuffs(const DailyBuffLiveDataResponse& answer) {
    std::vector<Ref<const DailyBuffLiveData>> buffs;
    for (const Ref<const DailyBuffLiveData>& buff : answer.dailyBuffLiveDatas) {
        if (buff && buff->DataOK()) {
            buffs.push_back(buff);
            if (const auto type = TryParseEnum<BuffType>(buff->dailyBuffData->type)) {
                buff->dailyBuffData->buffTypeData.GetBuffAmount(*type);
            }
        }
    }
    if (buffs.empty()) {
        return;
    }
    try {
        DailyBuffLiveData::SetInstancesIfDifferent(buffs);
    } catch (const InvalidOperationException&) {
        // A list that cannot be registered is refused, and the old buffs stay, as the answer's handler lets them.
        return;
    }
    DailyLiveOpsState state;
    DailyLiveOpsLogic::UpdateDailyLiveOpsState(state, buffs);
    DailyBuffLiveData::SetInstancesIfDifferent({});
}

} // namespace

/// Reads one body as each answer of the live operations, and does with it what their screens do.
void Fuzz(std::string_view input) {
    const ShippedRules rules;
    static const SpriteLibrary sprites(FindContentFolder());
    const std::optional<Document> body = ParseBody(input);
    if (!body) {
        return;
    }
    if (const Ref<MailBoxResponse> mails = ReadAnswer<MailBoxResponse>(body->Root())) {
        ReadMails(*mails, sprites);
    }
    if (const Ref<ChallengePassResponse> passes = ReadAnswer<ChallengePassResponse>(body->Root())) {
        ReadPasses(*passes);
    }
    if (const Ref<DailyBuffLiveDataResponse> buffs = ReadAnswer<DailyBuffLiveDataResponse>(body->Root())) {
        ReadBuffs(*buffs);
    }
}

} // namespace Velmor
