#pragma once

#include "core/Event.h"
#include "platform/scene/PerRun.h"

namespace Velmor {

class GridItemData;
class MissionDescriptionScriptable;

/// Where the board reports the moments that a first-time guide may want to explain.
class GeneralGuideSettings {
public:
    /// The player merged fewer than five of the item.
    static void TipAboutThreeMerges(Ptr<const GridItemData> mergedItem) { OnThreeMerge->Raise(mergedItem); }
    static void RunOutOfEnergy() { OnRunOutOfEnergy->Raise(); }
    static void MaterialCapacityReached() { OnMaterialCapacityReached->Raise(); }
    /// Whether a mission that waits for its first-time guide may be listed and announced. No guide unlocks a mission
    /// yet, so every mission may.
    static bool HasCompletedRequiredGuideForShowingMission(const MissionDescriptionScriptable&) { return true; }

    static inline PerRun<Event<Ptr<const GridItemData>>> OnThreeMerge;
    static inline PerRun<Event<>> OnRunOutOfEnergy;
    static inline PerRun<Event<>> OnMaterialCapacityReached;
};

} // namespace Velmor
