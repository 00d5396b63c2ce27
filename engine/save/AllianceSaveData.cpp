#include "engine/save/AllianceSaveData.h"

#include "core/Type.h"
#include "engine/state/city/Alliance.h"

namespace Velmor {

void AllianceSaveData::Describe(Type<AllianceSaveData>& type) {
    type.Field("alliance", &AllianceSaveData::alliance);
}

void AllianceSaveData::SetAlliance(Ref<Alliance> updatedAlliance) {
    alliance = updatedAlliance;
    if (updatedAlliance) {
        updatedAlliance->MapTownHall();
        allianceListeners.Raise(updatedAlliance);
        OnAllianceUpdated.Raise(updatedAlliance);
    }
}

} // namespace Velmor
