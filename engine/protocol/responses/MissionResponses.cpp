/*
 * Binds the mission answers to their serialised keys; the full MissionDescription is included here
 * because the header only declares it.
 */
#include "engine/protocol/responses/MissionResponses.h"

#include "core/Type.h"
#include "engine/data/missions/MissionDescription.h"

namespace Velmor {

void GetDailyMissionsResponse::Describe(Type<GetDailyMissionsResponse>& type) {
    type.Base<BaseResponse>()
        .Field("selectedMissions", &GetDailyMissionsResponse::selectedMissions)
        .Field("nextMissions", &GetDailyMissionsResponse::nextMissions);
}

void NewMissionsResponse::Describe(Type<NewMissionsResponse>& type) {
    type.Base<BaseResponse>().Field("newMissions", &NewMissionsResponse::newMissions);
}

} // namespace Velmor
