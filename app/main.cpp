/*
 * Starts the desktop game: parses the command line, lays an optional configuration file over the
 * shipped one, and runs one World on a window, an audio device and a file store. Play reports how
 * the game ended, and Main restarts the program only after Play has returned, when its window,
 * audio and files are already gone.
 */
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "client/frame/start/StartUp.h"
#include "platform/audio/AudioDevice.h"
#include "platform/desktop/Process.h"
#include "platform/desktop/WindowHost.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/World.h"
#include "platform/services/files/BackgroundFileStore.h"
#include "platform/services/files/DiskFileStore.h"

namespace Velmor {
namespace {

namespace fs = std::filesystem;

struct Options {
    fs::path config;
    fs::path data;
};

enum class Ending { Quit, Restart };

/// Each backend has a folder of its own, so that logging in to a server never replaces the offline game.
fs::path DataFolder(const Options& options, ClientType backend) {
    // The subfolder is added to a chosen root too: with --data /tmp/k the mock backend uses
    // /tmp/k/offline.
    const fs::path root = options.data.empty() ? DefaultDataFolder("kettlewick") : options.data;
    return root / (backend == ClientType::Mock ? "offline" : "online");
}

Ending Play(const Options& options) {
    const fs::path content = FindContentFolder();
    auto configuration = KettlewickConfigurationScriptable::ReadShipped(content);
    if (!options.config.empty()) {
        configuration.OverrideFrom(options.config);
    }

    // The client type is read after the override, so a --config file can also decide which folder
    // is used.
    BackgroundFileStore files(std::make_unique<DiskFileStore>(DataFolder(options, configuration.m_clientType)));
    WindowHost host("Kettlewick");
    const std::unique_ptr<AudioDevice> audio = AudioDevice::Open(FrameTime::Monotonic);
    {
        // The inner scope destroys the World before the flush, so whatever it writes on its way
        // out is flushed too.
        World world({host, files, *audio, content});
        LaunchGame(std::move(configuration));
        world.Run();
    }
    files.Flush();
    return host.WantsRestart() ? Ending::Restart : Ending::Quit;
}

int Main(int argc, char** argv) {
    Options options;
    CLI::App app("Kettlewick: merge, build, and win back the neighbours of a misty island.", "kettlewick");
    // The same words as the start screen's corner.
    app.set_version_flag("--version", [] {
        return "Kettlewick " + KettlewickConfigurationScriptable::ReadShipped(FindContentFolder()).VersionString();
    });
    app.add_option("--config", options.config, "A JSON file whose fields override the shipped configuration")
        ->type_name("FILE");
    app.add_option("--data", options.data, "Where saves and settings are kept, in place of ~/.local/share/kettlewick")
        ->type_name("FOLDER");
    // The macro returns from Main on a bad argument, and also after --help and --version, so no
    // window opens then.
    CLI11_PARSE(app, argc, argv);

    ReturnFreedMemory();
    if (Play(options) == Ending::Restart) {
        RestartProgram(argv);
    }
    return EXIT_SUCCESS;
}

} // namespace
} // namespace Velmor

int main(int argc, char** argv) {
    return Velmor::RunProgram("kettlewick", Velmor::Main, argc, argv);
}
