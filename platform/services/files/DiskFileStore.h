#pragma once

#include <filesystem>

#include "core/Errors.h"
#include "platform/services/files/FileOperations.h"
#include "platform/services/files/FileStore.h"

namespace Velmor {

/// Another running copy of the program has the data folder.
class DataFolderInUseException : public IOException {
public:
    using IOException::IOException;
};

/// A real folder, which it creates if need be and keeps locked against a second copy for as long as it lives. One that
/// cannot be written to is no reason to fail here: each write says so. A file that is a link is read and written where
/// the link leads, so the link stays.
class DiskFileStore final : public FileStore {
public:
    explicit DiskFileStore(std::filesystem::path folder, FileOperations& operations = FileOperations::System());
    DiskFileStore(const DiskFileStore&) = delete;
    DiskFileStore& operator=(const DiskFileStore&) = delete;
    ~DiskFileStore() override;

    std::optional<std::string> Read(std::string_view name) override;
    bool Exists(std::string_view name) override;
    void Write(std::string_view name, std::string bytes, FileAccess access = FileAccess::Normal) override;
    void Remove(std::string_view name) override;
    void Move(std::string_view name, std::string_view newName) override;
    std::string Folder() const override { return m_folder.string(); }

private:
    std::string PathOf(std::string_view name) const;
    void WriteDraft(const std::string& draft, const std::string& path, std::string_view bytes, FileAccess access);
    void SyncFolder(const std::filesystem::path& folder);

    std::filesystem::path m_folder;
    FileOperations& m_operations;
    int m_lock = -1;
};

} // namespace Velmor
