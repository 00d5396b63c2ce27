#pragma once

#include <thread>

#include "tests/support/client/GameTest.h"
#include "tests/support/platform/VirtualDisplay.h"

namespace Velmor {

/// The program that players run, in a window on a display of the test's own, with a real mouse and a real disk. The
/// fixture's own game, in this process, prepares the saves, finds out where to click, and reads what the program wrote.
class RealProgramTest : public GameTest {
protected:
    RealProgramTest();

    void Run(std::vector<std::string> arguments = {});
    /// Runs it, presses the start button, and then picks up the coins on the board, about two a second.
    void RunAndPlay() { RunAndTap(coins); }
    /// The same, tapping these points of its window in turn.
    void RunAndTap(std::vector<Vector2> points);
    /// Waits for the program's end, and gives its exit code.
    std::optional<int> AwaitEnd();
    std::string Printed() const { return scratch.Read("printed"); }
    /// The same without its plain lines, which it writes while debug logging is on: its warnings and errors.
    std::string PrintedComplaints() const;
    /// Waits in real time. Throws if the program ends first.
    void AwaitThat(const std::function<bool()>& condition);

    /// Starts the fixture's game on a copy of the program's files. Throws if that fails.
    void LoadItsFiles();
    /// Replaces the program's save by a new player's, with a coin on every free tile.
    void WriteSaveWithCoins();
    /// Replaces the program's save by a new player's, as `arrange` leaves it.
    void WriteSave(const std::function<void()>& arrange);
    /// Where a finger of the fixture's game would tap that label or object, in the program's window.
    Vector2 InProgram(std::string_view textOrName);
    /// What the player has and what still lies on the board. Picking up coins does not change it.
    static int AllSilver();
    static int Silver();
    int SilverOnDisk() const;

    VirtualDisplay display{"360x712"};
    ScratchFolder scratch;
    const std::filesystem::path dataFolder = scratch / "offline";
    std::optional<ChildProcess> program;
    /// Where they lie in the program's window, as of the last LoadItsFiles.
    std::vector<Vector2> coins;

private:
    Vector2 m_startButton;
    ScratchVariable m_noSound{"ALSOFT_DRIVERS", "null"};
    /// So that the program writes no files but its own.
    ScratchVariable m_noShaderCache{"MESA_SHADER_CACHE_DISABLE", "true"};
    ScratchVariable m_quietLeakCheck{"LSAN_OPTIONS", "print_suppressions=0"};
    std::jthread m_player;
};

} // namespace Velmor
