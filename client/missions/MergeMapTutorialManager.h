#pragma once

#include "platform/scene/PerRun.h"

namespace Velmor {

/// What the board knows of the tutorial that leads a player across it.
class MergeMapTutorialManager {
public:
    static bool HasActiveTutorial() { return *s_hasActiveTutorial; }
    static void SetHasActiveTutorial(bool active) { *s_hasActiveTutorial = active; }

private:
    static inline PerRun<bool> s_hasActiveTutorial;
};

} // namespace Velmor
