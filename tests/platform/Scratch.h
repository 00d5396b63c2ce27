/*
 * Gives a test a folder or an environment variable of its own and undoes the change in the
 * destructor, so that it is undone even when the test leaves early. Neither can be copied, as a
 * second destructor would undo it again.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace Velmor {

/// An empty folder that goes, with all that is in it, when the test ends.
class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp replaces the X's in place, so it needs a string that it can write to.
        std::string pattern = std::filesystem::temp_directory_path() / "kettlewick-test-XXXXXX";
        m_path = mkdtemp(pattern.data());
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(m_path); }

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_path / name; }

    // Makes the folders in between first, and replaces a file that is already there.
    void Write(const std::filesystem::path& name, std::string_view text) const {
        std::filesystem::create_directories((m_path / name).parent_path());
        std::ofstream(m_path / name) << text;
    }

    std::string Read(const std::filesystem::path& name) const {
        std::ifstream stream(m_path / name);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

private:
    std::filesystem::path m_path;
};

/// Sets an environment variable, or unsets it, until the test ends.
class ScratchVariable {
public:
    ScratchVariable(const char* name, const std::optional<std::string>& value) : m_name(name) {
        // Copied, because setenv may invalidate what getenv returned. A variable that was unset
        // leaves this empty, and is unset again at the end.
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

    // Not copied, so the name has to outlive this object.
    const char* m_name;
    std::optional<std::string> m_before;
};

} // namespace Velmor
