#include "client/frame/save/FirstTimeGuide.h"

#include "core/Type.h"
#include "engine/data/missions/MissionDescription.h"

namespace Velmor {

void FirstTimeGuide::Describe(Type<FirstTimeGuide>& type) {
    type.Field("m_identifier", &FirstTimeGuide::m_identifier).Field("m_skipMission", &FirstTimeGuide::m_skipMission);
}

Ptr<const MissionDescription> FirstTimeGuide::SkipMission() const {
    return MissionDescription::GetInstanceOrDefaultByString(m_skipMission);
}

} // namespace Velmor
