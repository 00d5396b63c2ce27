/*
 * Starts a program with posix_spawnp and follows it by polling waitpid without blocking. Signal,
 * Wait and the destructor all go through IsRunning, which stores the outcome once the child has
 * ended.
 */
#include "tests/support/platform/ChildProcess.h"

#include <algorithm>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/Errors.h"

namespace Velmor {

ChildProcess::ChildProcess(std::vector<std::string> command, const std::filesystem::path& output) {
    // The extra element stays null and ends the list, as posix_spawnp needs.
    std::vector<char*> argv(command.size() + 1);
    std::ranges::transform(command, argv.begin(), [](std::string& word) { return word.data(); });

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!output.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Errors share the descriptor of the output, so both go to one file without overwriting
        // each other.
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    }
    // Whoever runs the tests may ignore signals, and the child would inherit that.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    const int error = posix_spawnp(&m_id, argv.front(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw IOException("Cannot start " + command.front());
    }
}

ChildProcess::~ChildProcess() {
    // The wait after the kill collects the child, so that no zombie remains.
    Signal(SIGKILL);
    Wait();
}

bool ChildProcess::IsRunning() {
    // Once collected, the id may pass to another process, so it is neither waited for nor
    // signalled again.
    if (int status = 0; !m_outcome && waitpid(m_id, &status, WNOHANG) == m_id) {
        // A child ended by SIGKILL, signal 9, gives 137.
        m_outcome = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
    }
    return !m_outcome;
}

void ChildProcess::Signal(int signal) {
    if (IsRunning()) {
        kill(m_id, signal);
    }
}

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds patience) {
    const auto end = std::chrono::steady_clock::now() + patience;
    // The child is checked before the clock, so even a patience of zero notices one that has
    // ended.
    while (IsRunning() && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return m_outcome;
}

} // namespace Velmor
