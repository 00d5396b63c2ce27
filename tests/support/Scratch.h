/*
 * Gives tests a folder and environment variables of their own, and puts things back when the
 * holding object goes out of scope.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "core/Files.h"
#include "platform/desktop/TemporaryFolder.h"

namespace Velmor {

/// A temporary folder that a test writes and reads by name.
class ScratchFolder : public TemporaryFolder {
public:
    // The name should be relative, since joining an absolute path would replace the folder.
    std::filesystem::path operator/(const std::filesystem::path& name) const { return Path() / name; }

    void Write(const std::filesystem::path& name, std::string_view text) const {
        // Makes the folders in between, so a name such as "a/b.txt" can be written straight away.
        std::filesystem::create_directories((*this / name).parent_path());
        WriteWholeFile(*this / name, text);
    }

    std::string Read(const std::filesystem::path& name) const { return ReadWholeFile(*this / name); }
};

/// Sets an environment variable, or unsets it, until the test ends.
class ScratchVariable {
public:
    // Keeps the pointer to the name, not a copy, so the name must outlive this object, as a
    // literal does.
    ScratchVariable(const char* name, const std::optional<std::string>& value) : m_name(name) {
        // Copied before the change, because setting the variable may invalidate what getenv
        // returned.
        if (const char* before = std::getenv(name)) {
            m_before = before;
        }
        Set(value);
    }
    ScratchVariable(const ScratchVariable&) = delete;
    ScratchVariable& operator=(const ScratchVariable&) = delete;
    ~ScratchVariable() { Set(m_before); }

private:
    void Set(const std::optional<std::string>& value) const {
        value ? setenv(m_name, value->c_str(), 1) : unsetenv(m_name);
    }

    const char* m_name;
    std::optional<std::string> m_before;
};

} // namespace Velmor
