#include "engine/state/liveops/MailBoxState.h"

#include "core/Type.h"

namespace Velmor {

void MailBoxSaveState::Describe(Type<MailBoxSaveState>& type) {
    type.Base<EntityState<>>()
        .Field("mailBoxLiveCrossSave", &MailBoxSaveState::mailBoxLiveCrossSave)
        .Field("read", &MailBoxSaveState::read)
        .Field("rewardsClaimed", &MailBoxSaveState::rewardsClaimed)
        .Field("deleted", &MailBoxSaveState::deleted)
        .Field("isDirty", &MailBoxSaveState::isDirty);
}

void MailBoxState::Describe(Type<MailBoxState>& type) {
    type.Field("mailBoxSaveStates", &MailBoxState::mailBoxSaveStates);
}

} // namespace Velmor
