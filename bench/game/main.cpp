/*
 * Runs the game's benchmarks and prints a line for each figure. Main picks one job from the
 * options, or all of them when none is given. Most jobs first call PrepareGames, which writes the
 * content and two late saves into a temporary folder that the measuring functions then open.
 * Start-up time and memory come from child processes: RunChild starts this same program with a
 * hidden option and reads back the two lines that RunEmptyWindow or RunUpToBoard prints.
 */
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>
#include <GLES3/gl3.h>

#include "bench/game/Customers.h"
#include "bench/game/Figures.h"
#include "bench/game/Measuring.h"
#include "bench/game/Scenes.h"
#include "bench/game/Shop.h"
#include "bench/game/Walking.h"
#include "bench/game/WideBoard.h"
#include "platform/desktop/Process.h"
#include "platform/desktop/TemporaryFolder.h"
#include "platform/desktop/WindowHost.h"
#include "platform/world/Display.h"

namespace Velmor {
namespace {

namespace fs = std::filesystem;

// Each start runs two children, one up to the board and one with an empty window, so this makes 10
// processes.
constexpr int Starts = 5;
constexpr int BoardFrames = 10;

fs::path ContentIn(const fs::path& folder) {
    return folder / "content";
}

fs::path DataIn(const fs::path& folder, int items) {
    return folder / std::to_string(items);
}

// std::endl flushes, which matters in a child: its output is a pipe, and a "ready" left in the
// buffer would reach the waiting parent late and lengthen the measured start.
void PrintLine(const std::string& line) {
    std::cout << line << std::endl;
}

// Linux reports the peak resident memory in this file. The words are read one by one up to the
// label, so "VmHWM: 51200 kB" gives "51200".
std::string PeakKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    status >> word;
    return word;
}

/// Start-up and memory need a process of their own. It prints a line when it is ready, and then its peak memory.
void RunEmptyWindow() {
    WindowHost window("", LateGame::Screen);
    window.UseGraphics();
    glClear(GL_COLOR_BUFFER_BIT);
    // Waits until the graphics commands are done, so that "ready" does not come before the
    // drawing.
    glFinish();
    window.Present();
    PrintLine("ready");
    PrintLine(PeakKilobytes());
}

/// The simulated clock makes the waits pass as fast as their frames can run. Both screens are drawn, with all that
/// their first frames load and compile; after the board is ready, so is every other scene, for the peak memory.
void RunUpToBoard(const fs::path& folder) {
    WindowHost window("", LateGame::Screen);
    LateGame game(ContentIn(folder), DataIn(folder, 1'000));
    Renderer renderer(window, ContentIn(folder));
    const auto drawFrame = [&] {
        game->RunFrames();
        renderer.Show(Display::Current().Record());
        glFinish();
    };
    drawFrame();
    game->Do("start");
    drawFrame();
    // This line stops the parent's clock. What follows counts only towards the peak memory.
    PrintLine("ready");
    for (int frame = 0; frame < BoardFrames; ++frame) {
        drawFrame();
    }
    VisitEveryScene(game, drawFrame);
    PrintLine(PeakKilobytes());
}

struct ChildFigures {
    double milliseconds = 0;
    double megabytes = 0;
};

// Expects exactly two lines from the child: the first ends the timing, the second is the peak
// memory in kilobytes. Starting the shell is part of the measured time.
ChildFigures RunChild(const std::string& option, const fs::path& folder) {
    ChildFigures figures;
    // The shell reads the paths from the environment, so they need no quoting.
    setenv("BENCH_PROGRAM", fs::read_symlink("/proc/self/exe").c_str(), 1);
    setenv("BENCH_FOLDER", folder.c_str(), 1);
    std::FILE* child = nullptr;
    char line[16];
    bool answered = false;
    figures.milliseconds = WallMilliseconds([&] {
        // With exec the program takes over the shell's process, so no shell stays beside it while
        // it runs.
        child = popen(("exec \"$BENCH_PROGRAM\" " + option + " \"$BENCH_FOLDER\"").c_str(), "r");
        answered = child && std::fgets(line, sizeof line, child);
    });
    answered = answered && std::fgets(line, sizeof line, child);
    // The order of the tests matters: pclose runs for every child that was started, even one that
    // did not answer, so its process and pipe are released before the throw.
    if (!child || pclose(child) != 0 || !answered) {
        throw IOException("The run with " + option + " failed");
    }
    // Kilobytes to megabytes: "51200" gives 50. The conversion stops at the line's end.
    figures.megabytes = std::atof(line) / 1024;
    return figures;
}

void PrintProcessFigures(const fs::path& folder) {
    std::vector<double> milliseconds;
    std::vector<double> megabytes;
    for (int start = 0; start < Starts; ++start) {
        const ChildFigures board = RunChild("--up-to-board", folder);
        milliseconds.push_back(board.milliseconds);
        // Subtracting an empty window leaves out what the window and the graphics driver take by
        // themselves: 180 MB less 60 MB counts as 120 MB.
        megabytes.push_back(board.megabytes - RunChild("--empty-window", folder).megabytes);
    }
    PrintFigure("start_ms", Median(milliseconds), "ms");
    PrintFigure("memory_over_empty_mb", Median(megabytes), "MB");
}

// The game is local, so the small one is gone before PrintBoardFigures opens the large one.
double MedianMergeOnSmallBoard(const fs::path& folder) {
    LateGame game(ContentIn(folder), DataIn(folder, 250));
    game->Do("start");
    return Median(MergeMilliseconds(game));
}

void PrintBoardFigures(const fs::path& folder) {
    const double smallMerge = MedianMergeOnSmallBoard(folder);
    LateGame game(ContentIn(folder), DataIn(folder, 1'000));
    game->Do("start");
    PrintFigure("save_roundtrip_ratio", SaveRoundTripRatio(), "x");
    const std::vector<double> merges = MergeMilliseconds(game);
    PrintFigure("offline_action_p99_ms", Percentile(merges, 99), "ms");
    // Compares the median merge at 1'000 items with that at 250: 3 ms against 2 ms gives 1.5. A
    // value near 1 means that the cost hardly grows with the save.
    PrintFigure("action_growth_ratio", Median(merges) / smallMerge, "x");
    // Counted before the drag over the board, though printed last.
    const double allocations = IdleFrameAllocations(game);
    const DragFigures drag = DragOverBoard(game);
    PrintFigure("board_frame_cpu_p99_ms", Percentile(drag.cpuMilliseconds, 99), "ms");
    PrintFigure("board_frame_ratio", drag.overBareLoop, "x");
    PrintFigure("board_draw_calls", static_cast<double>(drag.mostDrawCalls), "calls");
    PrintFigure("idle_frame_allocations", allocations, "allocations");
}

void PrintSceneFigures(const fs::path& folder) {
    WindowHost window("", LateGame::Screen);
    // With vsync on, waiting for the display would be counted in the scene changes.
    window.SetVsync(false);
    LateGame game(ContentIn(folder), DataIn(folder, 1'000));
    Renderer renderer(window, ContentIn(folder));
    game->Do("start");
    PrintFigure("scene_change_ms", Median(SceneChangeMilliseconds(game, renderer)), "ms");
    PrintFigure("cutscene_frame_cpu_p99_ms", Percentile(CutsceneFrameCpuMilliseconds(game), 99), "ms");
    PrintFigure("customers_frame_cpu_p99_ms", Percentile(CustomerFrameCpuMilliseconds(game), 99), "ms");
}

void PrintWalkingFigures() {
    const WalkingFigures walking = MeasureWalking();
    // The 100th percentile is the slowest of the rebuilds.
    PrintFigure("nav_rebuild_ms", Percentile(walking.rebuildMilliseconds, 100), "ms");
    PrintFigure("nav_path_p99_ms", Percentile(walking.pathMilliseconds, 99), "ms");
}

// The content comes first, because both saves are prepared against it. They land in the subfolders
// "250" and "1000", where DataIn finds them again.
void PrepareGames(const fs::path& folder) {
    MakeWideBoardContent(ContentIn(folder));
    MakeBusyShopContent(ContentIn(folder));
    for (const int items : {250, 1'000}) {
        LateGame::Prepare(ContentIn(folder), DataIn(folder, items), items);
    }
}

/// The save, the merge and the frame on the board, on a late save.
void PrintOnlyBoardFigures() {
    const TemporaryFolder temporary;
    PrepareGames(temporary.Path());
    PrintBoardFigures(temporary.Path());
}

/// The start, the memory and the scenes, on a late save.
void PrintStartAndSceneFigures() {
    const TemporaryFolder temporary;
    PrepareGames(temporary.Path());
    PrintProcessFigures(temporary.Path());
    PrintSceneFigures(temporary.Path());
}

void PrintFigures() {
    const TemporaryFolder temporary;
    // The temporary folder has to outlive every measurement that opens a game from it.
    const fs::path& folder = temporary.Path();
    PrepareGames(folder);
    PrintProcessFigures(folder);
    PrintBoardFigures(folder);
    PrintSceneFigures(folder);
    PrintWalkingFigures();
    PrintShopFigures();
}

int Main(int argc, char** argv) {
    fs::path folder;
    CLI::App app("Measures the game on a late save, and prints a line for each figure.");
    // An empty group hides the option from the help, as only RunChild uses it. It takes a folder
    // because RunChild passes one to both kinds of child, though the empty window does not read
    // it.
    const CLI::Option* emptyWindow = app.add_option("--empty-window", folder)->group("");
    const CLI::Option* upToBoard = app.add_option("--up-to-board", folder)->group("");
    bool walkingOnly = false;
    app.add_flag("--walking", walkingOnly, "Measures only the walking on the shop floor");
    bool boardOnly = false;
    app.add_flag("--board", boardOnly, "Measures only the save, the merge and the frame on the board");
    bool scenesOnly = false;
    app.add_flag("--scenes", scenesOnly, "Measures only the start, the memory and the scenes");
    bool shopOnly = false;
    app.add_flag("--shop", shopOnly, "Measures only the shop");
    const CLI::Option* shopPictures = app.add_option("--shop-pictures", folder, "Draws the shop into this folder");
    // Returns from Main at once on a wrong option or a request for help.
    CLI11_PARSE(app, argc, argv);

    // Set before any window or sound device is made, and inherited by the children. The 1 replaces
    // a value that is already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    // As the program does.
    ReturnFreedMemory();
    // The first match wins: with both --walking and --board, only the walking is measured.
    if (*emptyWindow) {
        RunEmptyWindow();
    } else if (*upToBoard) {
        RunUpToBoard(folder);
    } else if (walkingOnly) {
        PrintWalkingFigures();
    } else if (boardOnly) {
        PrintOnlyBoardFigures();
    } else if (scenesOnly) {
        PrintStartAndSceneFigures();
    } else if (shopOnly) {
        PrintShopFigures();
    } else if (*shopPictures) {
        WriteShopPictures(folder);
    } else {
        PrintFigures();
    }
    return EXIT_SUCCESS;
}

} // namespace
} // namespace Velmor

int main(int argc, char** argv) {
    return Velmor::RunProgram("kettlewick-bench", Velmor::Main, argc, argv);
}
