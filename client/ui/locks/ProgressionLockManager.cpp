/*
 * Sorts the elements of all registered holders into locked and unlocked ones, then applies the
 * result. A change in the holder list, added missions or a completed mission runs both steps,
 * releasing elements first and locking the others afterwards. A state change runs only the second
 * step, which locks the elements last found locked without checking their conditions again.
 */
#include "client/ui/locks/ProgressionLockManager.h"

#include "client/frame/KettlewickConfigurationScriptable.h"
#include "client/frame/state/StateManager.h"
#include "client/ui/locks/ProgressionLockHolder.h"
#include "core/Lists.h"
#include "engine/state/missions/MissionContainer.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/Log.h"

namespace Velmor {

void ProgressionLockManager::Describe(Type<ProgressionLockManager>& type) {
    type.Base<Component>();
}

void ProgressionLockManager::AddGuideHolder(const Handle<ProgressionLockHolder>& holder) {
    // Keeps the holder list empty when the tutorial is off, so a later update from elsewhere finds
    // nothing to lock.
    if (Configuration().m_disableTutorial) {
        return;
    }
    if (!Contains(m_lockHolders, holder)) {
        m_lockHolders.push_back(holder);
    }
    UpdateActualElementsAndLocks();
}

void ProgressionLockManager::RemoveGuideHolder(const Handle<ProgressionLockHolder>& holder) {
    std::erase(m_lockHolders, holder);
    UpdateActualElementsAndLocks();
}

void ProgressionLockManager::UpdateActualElementsAndLocks() {
    UpdateActualElements();
    UpdateProgressionLockElements();
}

void ProgressionLockManager::OnInit() {
    if (Configuration().m_disableTutorial) {
        Log::Warning(
            "KettlewickConfigurationScriptable.m_disableTutorial is active, don't initialize ProgressionLockManager");
        return;
    }
    MissionContainer::OnMissionsAdded.Add(this, &ProgressionLockManager::UpdateActualElementsAndLocks);
    MissionContainer::OnMissionCompleted.Add(this, &ProgressionLockManager::UpdateActualElementsAndLocks);
    StateManager::OnStateChangedPermanent->Add(this, &ProgressionLockManager::UpdateProgressionLockElements);
}

// Lifting a lock may wake another holder, which comes back here; so all is decided before any lock is touched.
void ProgressionLockManager::UpdateActualElements() {
    m_actualLockElements.clear();
    std::vector<Ref<ProgressionLockElement>> unlocked;
    for (const Handle<ProgressionLockHolder>& holder : m_lockHolders) {
        for (const ProgressionLock& lock : holder->Locks()) {
            for (const Ref<ProgressionLockElement>& element : lock.m_elements) {
                (lock.IsUnlocked(element->m_missionStateType) ? unlocked : m_actualLockElements).push_back(element);
            }
        }
    }
    // Walks a local list, which a nested update can't change. An element that appears in two
    // locks, one open and one shut, is released here and locked again by
    // UpdateProgressionLockElements, so the shut one wins.
    for (const Ref<ProgressionLockElement>& element : unlocked) {
        element->DeactivateLock();
    }
}

void ProgressionLockManager::UpdateProgressionLockElements() {
    // Iterates over a copy, because an update triggered from inside the loop would clear the
    // member and invalidate its iterators.
    for (const Ref<ProgressionLockElement>& element : std::vector(m_actualLockElements)) {
        element->ActivateLock();
    }
}

} // namespace Velmor
