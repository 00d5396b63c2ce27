#include "platform/services/files/DiskFileStore.h"

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace Velmor {
namespace {

[[noreturn]] void ThrowRefusal(std::string_view verb, const std::string& path, int error = errno) {
    throw IOException(fmt::format("Cannot {} {}: {}.", verb, path, std::generic_category().message(error)));
}

/// Makes a system call again for as long as a signal interrupts it.
auto Uninterrupted(auto call) {
    auto result = call();
    while (result < 0 && errno == EINTR) {
        result = call();
    }
    return result;
}

/// Closes the file when an exception passes, and lets a deliberate Close report its failure.
class OpenFile {
public:
    OpenFile(FileOperations& operations, const std::string& path, int flags, unsigned mode = 0)
        : m_operations(operations), m_file(Uninterrupted([&] { return operations.Open(path, flags, mode); })) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (IsOpen()) {
            Close();
        }
    }

    bool IsOpen() const { return m_file >= 0; }
    bool Sync() {
        return Uninterrupted([&] { return m_operations.Sync(m_file); }) == 0;
    }
    bool Close() { return m_operations.Close(std::exchange(m_file, -1)) == 0; }

    bool ReadAll(std::string& bytes) {
        std::array<char, 1 << 16> buffer;
        while (true) {
            const auto count = Uninterrupted([&] { return m_operations.Read(m_file, buffer.data(), buffer.size()); });
            if (count <= 0) {
                return count == 0;
            }
            bytes.append(buffer.data(), count);
        }
    }

    bool WriteAll(std::string_view bytes) {
        while (!bytes.empty()) {
            const auto count = Uninterrupted([&] { return m_operations.Write(m_file, bytes.data(), bytes.size()); });
            if (count <= 0) {
                return false;
            }
            bytes.remove_prefix(count);
        }
        return true;
    }

private:
    FileOperations& m_operations;
    int m_file;
};

} // namespace

DiskFileStore::DiskFileStore(std::filesystem::path folder, FileOperations& operations)
    : m_folder(std::move(folder)), m_operations(operations) {
    std::error_code error;
    std::filesystem::create_directories(m_folder, error);
    if (error) {
        ThrowRefusal("create", m_folder, error.value());
    }
    // The system lets go of the lock however the process ends, so it is never stale.
    m_lock = open((m_folder / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_lock < 0) {
        ThrowRefusal("write in", m_folder);
    }
    if (flock(m_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(m_lock);
        throw DataFolderInUseException(fmt::format("Another running copy of the game is using {}.", Folder()));
    }
}

DiskFileStore::~DiskFileStore() {
    close(m_lock);
}

std::optional<std::string> DiskFileStore::Read(std::string_view name) {
    const std::string path = PathOf(name);
    OpenFile file(m_operations, path, O_RDONLY);
    if (!file.IsOpen() && errno == ENOENT) {
        return std::nullopt;
    }
    std::string bytes;
    if (!file.IsOpen() || !file.ReadAll(bytes)) {
        ThrowRefusal("read", path);
    }
    return bytes;
}

bool DiskFileStore::Exists(std::string_view name) {
    const std::string path = PathOf(name);
    const bool exists = m_operations.Access(path) == 0;
    if (!exists && errno != ENOENT) {
        ThrowRefusal("look for", path);
    }
    return exists;
}

void DiskFileStore::Write(std::string_view name, std::string bytes, FileAccess access) {
    const std::string path = PathOf(name);
    const std::string draft = m_folder / fmt::format(".{}.draft", name);
    try {
        WriteDraft(draft, bytes, access);
        if (m_operations.Rename(draft, path) != 0) {
            ThrowRefusal("replace", path);
        }
    } catch (const IOException&) {
        m_operations.Unlink(draft);
        throw;
    }
    SyncFolder();
}

void DiskFileStore::Remove(std::string_view name) {
    const std::string path = PathOf(name);
    if (m_operations.Unlink(path) == 0) {
        SyncFolder();
    } else if (errno != ENOENT) {
        ThrowRefusal("remove", path);
    }
}

std::string DiskFileStore::PathOf(std::string_view name) const {
    CheckName(name);
    return m_folder / name;
}

void DiskFileStore::WriteDraft(const std::string& path, std::string_view bytes, FileAccess access) {
    // A draft that a crash left behind would keep its own permissions.
    m_operations.Unlink(path);
    OpenFile file(m_operations, path, O_WRONLY | O_CREAT | O_EXCL, access == FileAccess::OwnerOnly ? 0600 : 0666);
    if (!file.IsOpen() || !file.WriteAll(bytes) || !file.Sync() || !file.Close()) {
        ThrowRefusal("write", path);
    }
}

void DiskFileStore::SyncFolder() {
    OpenFile folder(m_operations, m_folder, O_RDONLY | O_DIRECTORY);
    // Some file systems cannot sync a folder at all, and say so with EINVAL.
    if (!folder.IsOpen() || (!folder.Sync() && errno != EINVAL)) {
        ThrowRefusal("write in", m_folder);
    }
}

} // namespace Velmor
