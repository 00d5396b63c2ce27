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
        LinkAlliance();
        OnAllianceUpdated.Raise(updatedAlliance);
    }
}

void AllianceSaveData::LinkAlliance() const {
    if (alliance) {
        alliance->MapTownHall();
        allianceListeners.Raise(alliance);
    }
}

} // namespace Velmor
