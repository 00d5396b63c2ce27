#pragma once

#include <functional>

#include "client/frame/KettlewickConfigurationScriptable.h"
#include "client/ui/windows/WindowManager.h"
#include "tests/support/client/ClientTest.h"

namespace Velmor {

/// The real game, without a display, on a simulated clock and on files in memory. It does not run until it is launched,
/// so a test may first change `configuration` or `files`, and provide services. The mission popups are off unless a
/// test turns them on.
class GameTest : public ClientTest {
protected:
    GameTest();

    /// Opens the start screen.
    void Launch();
    /// Launches, presses the start button, and plays until start-up has failed or the first scene takes input.
    void TryToStartGame();
    /// The same, but a failure throws.
    void StartGame();
    /// Ends the game as closing its window would. A fresh World waits on the same files.
    void QuitGame();
    /// Ends it without warning.
    void KillGame() { Restart(); }
    void RestartGame(TimeSpan away = {});

    /// Plays until no scene change runs and the gate lets input through.
    void AwaitInput();
    /// Taps the label with that text, or else the object of that name, as soon as a finger can reach it.
    void TapOn(std::string_view textOrName);
    /// Taps the HUD's way to the shop, and plays until the shop takes input.
    void GoToShop();
    static bool Shows(std::string_view text);
    /// Shows a window of that class, set up so, and plays for a second while it comes up.
    template <class T>
    Handle<T> Open(std::function<void(T&)> setup = {}) {
        WindowManager::Show<T>(std::move(setup));
        RunSeconds(1);
        return WindowManager::GetExistingWindow<T>(true);
    }

    KettlewickConfigurationScriptable configuration;
    /// Otherwise a new player's tutorials and first-time guides count as done, and no tip shows.
    bool tutorials = false;
};

} // namespace Velmor
