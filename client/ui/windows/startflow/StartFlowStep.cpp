/*
 * Answers two questions for the greeting: whether a named mission is done, and whether enough
 * calendar days have gone by.
 */
#include "client/ui/windows/startflow/StartFlowStep.h"

#include "client/designdata/format/AssetNames.h"
#include "client/designdata/missions/MissionDescriptionScriptable.h"
#include "core/time/Clock.h"
#include "engine/save/SaveSections.h"
#include "engine/state/missions/MissionContainer.h"
#include "platform/assets/Authoring.h"

namespace Velmor {

void StartFlowStep::Describe(Type<StartFlowStep>& type) {
    type.Base<Component>();
}

bool IsRequiredMissionDone(const std::string& mission) {
    // An empty name ends the test here, before the save or any asset is asked for.
    return mission.empty() || MissionSaveData::Instance().MissionContainer->IsMissionCompleted(Cast<MissionDescription>(
                                  GetAsset<MissionDescriptionScriptable>(mission)->GetBaseData()));
}

bool HaveDaysPassedSince(DateTime localTime, int days) {
    // Both sides are cut to their date, so the hour does not count: with 2 days, Monday 23:00 is
    // far enough back from Wednesday 00:00 on.
    return localTime.Date().AddDays(days) <= Clock::Current().LocalNow().Date();
}

} // namespace Velmor
