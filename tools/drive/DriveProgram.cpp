/*
 * Turns a command line into one play of a game. RunDriveProgram reads the options, limits the
 * memory and calls PlayFile, which opens the script and the data folder and gives both to a
 * Driver. A failed play and an exception both end as a failing exit status.
 */
#include "tools/drive/DriveProgram.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "core/MemoryLimit.h"
#include "core/Text.h"
#include "platform/desktop/TemporaryFolder.h"
#include "platform/services/files/DiskFileStore.h"

namespace Velmor {
namespace {

namespace fs = std::filesystem;

PixelSize ParseSize(std::string_view text) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    // A side that is no number becomes 0 and fails the test for less than 1. The count matters
    // too: "540" has one part, which is both front and back, and would otherwise pass as 540 by
    // 540.
    const PixelSize size{TryParse<int>(sides.front()).value_or(0), TryParse<int>(sides.back()).value_or(0)};
    if (sides.size() != 2 || size.width < 1 || size.height < 1) {
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, such as 540x960");
    }
    return size;
}

bool PlayFile(const std::string& file, const std::string& data, DriveGame game, DriveOptions options) {
    std::ifstream script;
    if (file != "-") {
        script.open(file);
        // Some platforms open a folder as a stream without complaint, so that is asked separately.
        if (!script || fs::is_directory(file)) {
            throw IOException("Cannot read " + file);
        }
    }
    // Declared before the store, so that it is destroyed after the store and the driver that use
    // its path. It stays empty if a data folder was given.
    std::optional<TemporaryFolder> temporary;
    DiskFileStore files(data.empty() ? temporary.emplace().Path() : fs::path(data));
    return Driver(std::move(game), std::move(options), files, std::cout).Play(file == "-" ? std::cin : script, file);
}

} // namespace

int RunDriveProgram(int argc, const char* const* argv, DriveGame game) {
    std::string file;
    std::string data;
    DriveOptions options;
    CLI::App app("Plays the game from a script, with no display and on a simulated clock.");
    app.add_option("FILE", file, "The script; - is the standard input")->required();
    app.add_option("--data", data, "The data folder; a fresh temporary one if none is given");
    app.add_option("--seed", options.seed, "For the game's random numbers and the monkey's");
    app.add_option_function<std::string>(
        "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "The screen, as WIDTHxHEIGHT");
    app.add_option("--out", options.out, "The folder for pictures");
    app.add_option("--config", options.config, "The game's configuration")->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);

    try {
        // A play may load a hostile save: a fault ends the play, and leaves the machine's memory alone.
        LimitMemory(KETTLEWICK_MEMORY_LIMIT_MB);
        return PlayFile(file, data, std::move(game), std::move(options)) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace Velmor
