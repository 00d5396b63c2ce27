#pragma once

#include <optional>
#include <string>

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

    /// What is wrong with the stored alliance, or none. One that lacks a part is not played on: whoever installs the
    /// save moves it to `setAside` and installs the player's own in its place.
    std::optional<std::string> Fault() const;
    /// The alliance that is written to the save in place of the one played, so that the file keeps what came.
    const Ref<Alliance>& Stored() const { return setAside ? setAside : alliance; }

    Ref<Alliance> alliance;
    /// The stored alliance that was set aside as the save was installed, until the server sends a whole one. It is no
    /// field of the save: copies play on the alliance that stands in for it.
    Ref<Alliance> setAside;
    /// The other sections of the same save.
    Event<Ref<Alliance>> allianceListeners;
};

} // namespace Velmor
