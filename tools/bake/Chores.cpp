/*
 * Starts programs and spreads numbered work over threads, turning failures into exceptions in the
 * caller.
 */
#include "tools/bake/Chores.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <future>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/Errors.h"

namespace Velmor {

void RunProgram(const std::vector<std::string>& command) {
    std::vector<std::string> words = command;
    // One element more than there are words stays null, which ends the list for the new program.
    std::vector<char*> argv(words.size() + 1);
    std::ranges::transform(words, argv.begin(), [](std::string& word) { return word.data(); });
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ)) {
        throw IOException(
            fmt::format("Cannot start {} ({}); scripts/setup installs it.", command[0], std::strerror(error)));
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || status != 0) {
        throw IOException(fmt::format("This failed: {}", fmt::join(command, " ")));
    }
}

void ForEachInParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers(std::min<size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
    for (std::future<void>& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            // The shared counter gives each number to one worker, so quick workers take over from
            // slow ones.
            for (size_t index = next++; index < count; index = next++) {
                work(index);
            }
        });
    }
    for (std::future<void>& worker : workers) {
        // Rethrows what a worker threw. The futures left over wait for their threads when
        // destroyed, so none outlives `next` or `work`.
        worker.get();
    }
}

} // namespace Velmor
