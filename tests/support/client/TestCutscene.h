#pragma once

#include "client/ui/windows/CutscenePlayer.h"
#include "platform/scene/Component.h"

namespace Velmor {

/// A dialogue that runs until it is stopped, or a story that has yet to begin talking.
struct TestCutscene final : Component, CutscenePlayer {
    bool IsCutscenePlaying() const override { return playing; }
    bool IsDialogueRunning() const override { return playing && talking; }
    void StopCutscene() override { playing = false; }

    bool playing = true;
    bool talking = true;
};

} // namespace Velmor
