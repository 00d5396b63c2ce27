#pragma once

#include <map>

#include "platform/services/files/FileStore.h"

namespace Velmor {

/// Files that last as long as the object, for runs that should leave nothing behind.
class MemoryFileStore final : public FileStore {
public:
    std::optional<std::string> Read(std::string_view name) override;
    bool Exists(std::string_view name) override;
    void Write(std::string_view name, std::string bytes, FileAccess access = FileAccess::Normal) override;
    void Remove(std::string_view name) override;
    void Move(std::string_view name, std::string_view newName) override;
    std::string Folder() const override { return "memory"; }

private:
    std::map<std::string, std::string, std::less<>> m_files;
};

} // namespace Velmor
