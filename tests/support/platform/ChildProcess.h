#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace Velmor {

/// A program that a test has started. It is killed if it still runs when this goes.
class ChildProcess {
public:
    /// What it prints goes to the file `output`, if there is one. Throws IOException.
    explicit ChildProcess(std::vector<std::string> command, const std::filesystem::path& output = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t Id() const { return m_id; }
    bool IsRunning();
    void Signal(int signal);
    /// Its exit code, or 128 and the signal that ended it, as a shell tells it. None if it outlasts `patience`.
    std::optional<int> Wait(std::chrono::milliseconds patience = std::chrono::minutes(2));

private:
    pid_t m_id = 0;
    std::optional<int> m_outcome;
};

} // namespace Velmor
