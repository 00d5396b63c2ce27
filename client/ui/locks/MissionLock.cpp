/*
 * Keeps a lock's state and its mission subscriptions in step, and leaves the effect to the virtual
 * Lock and Unlock.
 */
#include "client/ui/locks/MissionLock.h"

#include "core/Errors.h"
#include "core/Format.h"
#include "engine/state/missions/MissionContainer.h"
#include "platform/assets/Authoring.h"

namespace Velmor {

void MissionLock::Describe(Type<MissionLock>& type) {
    type.Base<Component>();
}

void MissionLock::AddLock() {
    if (m_hasLock) {
        return;
    }
    // If this throws, the lock neither counts as on nor is subscribed.
    Lock();
    m_hasLock = true;
    MissionContainer::OnMissionsAdded.Add(this, &MissionLock::OnMissionsChanged);
    MissionContainer::OnMissionCompleted.Add(this, &MissionLock::OnMissionsChanged);
}

void MissionLock::RemoveLock() {
    // Clearing the flag first makes a second call do nothing, and the subscriptions are gone
    // before Unlock runs.
    if (std::exchange(m_hasLock, false)) {
        MissionContainer::OnMissionsAdded.RemoveAll(this);
        MissionContainer::OnMissionCompleted.RemoveAll(this);
        Unlock();
    }
}

void MissionLock::ReportNotImplemented() const {
    throw NotImplementedException(Format("{0} is not implemented", ClassName()));
}

void MissionButtonLock::Describe(Type<MissionButtonLock>& type) {
    type.Base<MissionLock>();
}

void MissionOnMouseBehaviourLock::Describe(Type<MissionOnMouseBehaviourLock>& type) {
    type.Base<MissionLock>();
}

} // namespace Velmor
