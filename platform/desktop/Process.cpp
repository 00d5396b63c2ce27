#include "platform/desktop/Process.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <thread>

#include <fmt/format.h>
#include <malloc.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/Errors.h"

namespace Velmor {
namespace {

namespace fs = std::filesystem;

constexpr const char* OwnProgram = "/proc/self/exe";

/// The convention is to ignore a variable that holds a relative path.
std::optional<fs::path> FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value == '/' ? std::optional<fs::path>(value) : std::nullopt;
}

fs::path HomeFolder() {
    if (const std::optional<fs::path> home = FolderFromEnvironment("HOME")) {
        return *home;
    }
    if (const passwd* user = getpwuid(getuid())) {
        return user->pw_dir;
    }
    throw IOException("There is no home folder to keep the data in.");
}

} // namespace

fs::path FindContentFolder() {
    std::error_code error;
    const fs::path programFolder = fs::read_symlink(OwnProgram, error).parent_path();
    for (const fs::path& folder : {programFolder / "content", programFolder.parent_path() / "content"}) {
        if (fs::is_directory(folder / "baked", error)) {
            return folder;
        }
    }
    throw IOException(
        fmt::format("There is no baked content beside {}; build the target 'content'.", programFolder.string()));
}

fs::path DefaultDataFolder(std::string_view name) {
    const std::optional<fs::path> dataHome = FolderFromEnvironment("XDG_DATA_HOME");
    return (dataHome ? *dataHome : HomeFolder() / ".local/share") / name;
}

void ReturnFreedMemory() {
    // Left to itself, the allocator raises its threshold for mapping a block on its own each time it frees a mapped
    // block, and with it the free space that it keeps at the heap's top, to twice that: up to 64 MB that a scene's
    // pictures and meshes left behind. Setting the threshold stops both, and the top is then given back beyond 128 KB.
    // It is set as high as the allocator would raise it, so that the blocks that come and go with every save, such as
    // its document, stay in the heap rather than being mapped and unmapped each time.
    constexpr int LargeBlockBytes = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
}

void ReturnFreedPages() {
    malloc_trim(0);
}

bool StartDetached(const std::vector<std::string>& command) {
    if (command.empty()) {
        return false;
    }
    std::vector<std::string> words = command;
    std::vector<char*> argv(words.size() + 1);
    std::ranges::transform(words, argv.begin(), [](std::string& word) { return word.data(); });

    // In a session of its own, a browser outlives the Ctrl-C that ends the game.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t child = 0;
    const bool started = posix_spawnp(&child, argv[0], nullptr, &attributes, argv.data(), environ) == 0;
    posix_spawnattr_destroy(&attributes);
    if (started) {
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    }
    return started;
}

int RunProgram(std::string_view name, int (*main)(int argc, char** argv), int argc, char** argv) {
    try {
        return main(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return EXIT_FAILURE;
    }
}

void RestartProgram(char* const* argv) {
    std::fflush(nullptr);
    // By its own path, the process keeps its name. The link still works if the file has been replaced or removed.
    std::error_code ignored;
    execv(fs::read_symlink(OwnProgram, ignored).c_str(), argv);
    execv(OwnProgram, argv);
    throw IOException(fmt::format("The program could not be started again: {}", std::strerror(errno)));
}

} // namespace Velmor
