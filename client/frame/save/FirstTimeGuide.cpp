/*
 * Names the saved fields of a guide and turns its mission names into missions. The lookup runs
 * anew on each call and nothing is cached, so an answer from before the missions were read does
 * not stick.
 */
#include "client/frame/save/FirstTimeGuide.h"

#include "core/Type.h"
#include "engine/data/missions/MissionDescription.h"

namespace Velmor {

void FirstTimeGuide::Describe(Type<FirstTimeGuide>& type) {
    type.Field("m_identifier", &FirstTimeGuide::m_identifier)
        .Field("m_blockingMission", &FirstTimeGuide::m_blockingMission)
        .Field("m_skipMission", &FirstTimeGuide::m_skipMission)
        .Field("m_actionType", &FirstTimeGuide::m_actionType)
        .Field("m_windowType", &FirstTimeGuide::m_windowType)
        .Field("m_unlockMission", &FirstTimeGuide::m_unlockMission);
}

Ptr<const MissionDescription> FirstTimeGuide::SkipMission() const {
    // On null, ClientGuideSaveData goes by its list of completed guides alone.
    return MissionDescription::GetInstanceOrDefaultByString(m_skipMission);
}

Ptr<const MissionDescription> FirstTimeGuide::BlockingMission() const {
    return MissionDescription::GetInstanceOrDefaultByString(m_blockingMission);
}

Ptr<const MissionDescription> FirstTimeGuide::UnlockMission() const {
    return MissionDescription::GetInstanceOrDefaultByString(m_unlockMission);
}

} // namespace Velmor
