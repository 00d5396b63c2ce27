/*
 * Keeps the player's alliance in the save, checks it as it is read, and passes a new one first to
 * the other sections of the save and then to the screens.
 */
#include "engine/save/AllianceSaveData.h"

#include "core/Format.h"
#include "core/Type.h"
#include "engine/state/base/RecordChecks.h"
#include "engine/state/city/Alliance.h"

namespace Velmor {

void AllianceSaveData::Describe(Type<AllianceSaveData>& type) {
    // Fault finds something only when there is an alliance, so its Id can be read here. This step
    // reports and leaves the alliance in place.
    type.Field("alliance", &AllianceSaveData::alliance).AfterRead([](const AllianceSaveData& section) {
        if (const std::optional<std::string> fault = section.Fault()) {
            RecordChecks::SetAside(Format("The alliance {0}", section.alliance->Id), *fault);
        }
    });
}

std::optional<std::string> AllianceSaveData::Fault() const {
    if (!alliance) {
        return std::nullopt;
    }
    return RecordChecks::FaultOf([&] { RecordChecks::WholeAlliance("alliance", *alliance); });
}

void AllianceSaveData::SetAlliance(Ref<Alliance> updatedAlliance) {
    alliance = updatedAlliance;
    if (updatedAlliance) {
        LinkAlliance();
        OnAllianceUpdated.Raise(updatedAlliance);
    }
}

// The town hall is mapped before the listeners hear, so that they receive an alliance that is
// already linked up.
void AllianceSaveData::LinkAlliance() const {
    if (alliance) {
        alliance->MapTownHall();
        allianceListeners.Raise(alliance);
    }
}

} // namespace Velmor
