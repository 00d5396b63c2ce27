#pragma once

#include <filesystem>

namespace Velmor {

/// A fresh folder that is removed, with all that is in it, when this goes.
class TemporaryFolder {
public:
    /// Throws IOException.
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace Velmor
