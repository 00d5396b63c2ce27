#include "engine/protocol/requests/MissionRequests.h"

#include "core/Type.h"

namespace Velmor {

// The whole list is one field, so a single request can report several missions.
void CompleteMissionValidationData::Describe(Type<CompleteMissionValidationData>& type) {
    type.Base<BaseValidationData>().Field("completedMissions", &CompleteMissionValidationData::completedMissions);
}

} // namespace Velmor
