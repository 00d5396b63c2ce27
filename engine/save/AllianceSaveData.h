#pragma once

#include "core/Event.h"
#include "engine/save/SaveData.h"

namespace Velmor {

class Alliance;

/// The player's alliance. A player who has joined none has one of their own.
class AllianceSaveData final : public SaveData<AllianceSaveData> {
public:
    /// For the screens. It is raised whether state events are on or not.
    static inline Event<Ref<Alliance>> OnAllianceUpdated;

    static void Describe(Type<AllianceSaveData>& type);

    /// Nobody is told of none, so the other sections keep the alliance that they had.
    void SetAlliance(Ref<Alliance> updatedAlliance);
    /// Tells only the other sections of the present alliance: for a copy of the save, which no screen may hear of.
    void LinkAlliance() const;

    Ref<Alliance> alliance;
    /// The other sections of the same save.
    Event<Ref<Alliance>> allianceListeners;
};

} // namespace Velmor
