#pragma once

#include <csignal>

#include <unistd.h>

#include "core/Errors.h"
#include "tests/support/Scratch.h"
#include "tests/support/platform/ChildProcess.h"

namespace Velmor {

/// An X server of the test's own. While it lives, windows open on it, and xdotool works on it.
class VirtualDisplay {
public:
    /// The size as "400x300".
    explicit VirtualDisplay(const std::string& size) : m_name("DISPLAY", StartServer(size)) {}
    ~VirtualDisplay() {
        m_server->Signal(SIGTERM);
        m_server->Wait();
    }

private:
    std::string StartServer(const std::string& size) {
        int ends[2] = {};
        if (pipe(ends) != 0) {
            throw IOException("Cannot make a pipe");
        }
        m_server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0",
                                                  size + "x24", "-noreset"});
        close(ends[1]);
        std::string name = ":";
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) {
            name += digit;
        }
        close(ends[0]);
        return name;
    }

    std::optional<ChildProcess> m_server;
    ScratchVariable m_name;
    ScratchVariable m_driver{"SDL_VIDEODRIVER", "x11"};
};

} // namespace Velmor
