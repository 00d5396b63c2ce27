/*
 * Decides whether the condition of a lock is met, and keeps the holder of such locks registered
 * with the manager. The manager reads a holder's locks and calls IsUnlocked for each element with
 * that element's own condition, so elements of one lock can open at different moments. The answer
 * is worked out from the save data on every call; nothing is cached here.
 */
#include "client/ui/locks/ProgressionLockHolder.h"

#include "client/designdata/missions/MissionDescriptionScriptable.h"
#include "client/frame/save/ClientGuideSaveData.h"
#include "client/frame/services/VelLogger.h"
#include "client/ui/locks/ProgressionLockManager.h"
#include "core/Lists.h"
#include "engine/save/SaveSections.h"
#include "engine/state/missions/MissionContainer.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/World.h"

namespace Velmor {

void ProgressionLock::Describe(Type<ProgressionLock>& type) {
    type.OptionalField("m_missionDescriptionScriptable", &ProgressionLock::m_missionDescriptionScriptable)
        .Field("m_firstTimeGuide", &ProgressionLock::m_firstTimeGuide)
        .Field("m_elements", &ProgressionLock::m_elements)
        .OptionalField("m_ignoreLockMission", &ProgressionLock::m_ignoreLockMission);
}

bool ProgressionLock::IsUnlocked(ProgressionType condition) const {
    const MissionContainer& missions = *MissionSaveData::Instance().MissionContainer;
    // Comes before the switch, so it overrides every condition, including
    // LockWhileMissionIsActive.
    if (m_ignoreLockMission && missions.IsMissionCompleted(m_ignoreLockMission->m_baseData)) {
        return true;
    }
    const Ptr<const MissionDescriptionScriptable> mission = m_missionDescriptionScriptable;
    const auto isThatMission = [&](const Ref<ActiveMission>& row) {
        return row->MissionDescriptionId == mission->m_baseData->Id;
    };
    // A completed mission doesn't count as active, even if its row is still listed. Without a
    // mission both flags are false: MissionStarted and MissionCompleted then stay locked, while
    // LockWhileMissionIsActive is open. The null check also guards the lambda, which dereferences
    // the mission.
    const bool completed = mission && missions.IsMissionCompleted(mission->m_baseData);
    const bool active = mission && !completed && Any(missions.activeRegularMissions(), isThatMission);
    switch (condition) {
        case ProgressionType::MissionStarted: return active || completed;
        case ProgressionType::MissionCompleted: return completed;
        case ProgressionType::LockWhileMissionIsActive: return !active;
        case ProgressionType::FirstTimeGuideCompleted:
            return !mission && m_firstTimeGuide &&
                   ClientGuideSaveData::Instance().HasCompletedFirstTimeGuide(*m_firstTimeGuide, missions);
    }
    return false;
}

void ProgressionLockHolder::Describe(Type<ProgressionLockHolder>& type) {
    type.Base<Component>()
        .Field("m_locks", &ProgressionLockHolder::m_locks)
        .Operation("Log", &ProgressionLockHolder::Log)
        .Operation("PlayFallbackCutscene", &ProgressionLockHolder::PlayFallbackCutscene);
}

void ProgressionLockHolder::Log(const std::string& message) {
    VelLogger::LogStyle(message, Color{0, 1, 0, 1});
}

void ProgressionLockHolder::PlayFallbackCutscene(const std::string& line) {
    OnCustomizedCutsceneWanted->Raise("Zavoderar", line);
}

// May run many times in a holder's life; the manager skips the duplicate entry but still evaluates
// all locks again.
void ProgressionLockHolder::OnEnable() {
    if (ProgressionLockManager::Instance()) {
        ProgressionLockManager::Instance()->AddGuideHolder(this);
    }
}

void ProgressionLockHolder::OnDestroy() {
    // Disabling alone leaves the holder registered. Removal makes the manager update the remaining
    // elements, which is skipped while the world is ending.
    if (ProgressionLockManager::Instance() && !World::IsEnding()) {
        ProgressionLockManager::Instance()->RemoveGuideHolder(this);
    }
}

} // namespace Velmor
