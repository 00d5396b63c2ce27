#pragma once

namespace Velmor {

/// What windows and the back key need to know of whoever plays the story's cutscenes. That is a component which also
/// derives from this, and hands itself to `WindowManager::SetCutscenePlayer`.
class CutscenePlayer {
public:
    /// The state string that the player holds during a cutscene.
    static constexpr const char* StateString = "CutsceneManager";

    virtual ~CutscenePlayer() = default;

    virtual bool IsCutscenePlaying() const = 0;
    virtual bool IsDialogueRunning() const = 0;
    virtual void StopCutscene() = 0;
};

} // namespace Velmor
