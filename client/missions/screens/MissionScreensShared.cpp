/*
 * Answers small questions for the mission screens and writes their green log line. The popup
 * switch and the guide progress are asked for afresh at each call. The listener is the one piece
 * of changing state: it is made at the first request and the same object is handed out after that.
 */
#include "client/missions/screens/MissionScreensShared.h"

#include "client/designdata/missions/MissionDescriptionScriptable.h"
#include "client/frame/KettlewickConfigurationScriptable.h"
#include "client/frame/services/VelLogger.h"
#include "client/missions/guide/GeneralGuideSettings.h"
#include "engine/data/missions/MissionDescription.h"
#include "platform/scene/PerRun.h"

namespace Velmor {
namespace {

const Color LogGreen{0.2f, 0.8f, 0.2f, 1};

PerRun<Ref<Object>> s_listener;

} // namespace

bool MissionScreensShared::PopupsAreOff() {
    return Configuration().m_disableMissionPopups;
}

void MissionScreensShared::LogGreenLine(std::string_view prefix, const MissionDescription& mission) {
    VelLogger::LogStyle(std::string(prefix) + mission.Name, LogGreen);
}

bool MissionScreensShared::WaitsForGuide(const MissionDescriptionScriptable* asset) {
    // A null asset does not wait. It is tested first because the guide check dereferences it.
    return asset && asset->m_shownAfterFirstTimeGuide &&
           !GeneralGuideSettings::HasCompletedRequiredGuideForShowingMission(*asset);
}

Object* MissionScreensShared::Listener() {
    if (!*s_listener) {
        *s_listener = MakeRef<Object>();
    }
    return s_listener->Get();
}

} // namespace Velmor
