/*
 * Saves the player's letters and checks the gift in each one as it is read. Fault works out its
 * answer from the gift on each call and stores nothing, so the check after reading and IsSound
 * rest on the same rule.
 */
#include "engine/state/liveops/MailBoxState.h"

#include "core/Format.h"
#include "core/Type.h"
#include "engine/state/base/RecordChecks.h"

namespace Velmor {

void MailBoxSaveState::Describe(Type<MailBoxSaveState>& type) {
    type.Base<EntityState<>>()
        .Field("mailBoxLiveCrossSave", &MailBoxSaveState::mailBoxLiveCrossSave)
        .Field("read", &MailBoxSaveState::read)
        .Field("rewardsClaimed", &MailBoxSaveState::rewardsClaimed)
        .Field("deleted", &MailBoxSaveState::deleted)
        .Field("isDirty", &MailBoxSaveState::isDirty)
        .AfterRead(&MailBoxSaveState::CheckAfterRead);
}

std::optional<std::string> MailBoxSaveState::Fault() const {
    return RecordChecks::FaultOf([&] { RecordChecks::Gift("letter's gift", Gift()); });
}

void MailBoxSaveState::CheckAfterRead() const {
    if (const std::optional<std::string> fault = Fault()) {
        // Only reports. The letter itself is left unchanged, and readers keep it out by asking
        // IsSound.
        RecordChecks::SetAside(Format("The letter {0}", mailBoxLiveCrossSave.liveDataId), *fault);
    }
}

void MailBoxState::Describe(Type<MailBoxState>& type) {
    type.Field("mailBoxSaveStates", &MailBoxState::mailBoxSaveStates);
}

} // namespace Velmor
