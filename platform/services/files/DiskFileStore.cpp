#include "platform/services/files/DiskFileStore.h"

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Velmor {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowRefusal(std::string_view verb, const std::string& path, int error = errno) {
    throw FileRefusedException(fmt::format("Cannot {} {}: {}.", verb, path, std::generic_category().message(error)),
                               error);
}

/// Where the links that start at the path lead, or the path itself if it is no link.
fs::path EndOfLinks(fs::path path) {
    // As many as the system itself follows.
    constexpr int MostLinks = 40;
    for (int link = 0; link < MostLinks; ++link) {
        std::error_code error;
        const fs::path target = fs::read_symlink(path, error);
        if (error) {
            return path;
        }
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    ThrowRefusal("follow", path, ELOOP);
}

bool IsLink(const fs::path& path) {
    std::error_code error;
    return fs::is_symlink(path, error);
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
    bool Status(struct stat& status) { return m_operations.Status(m_file, status) == 0; }

    /// Stops once there are more than `most` bytes.
    bool ReadAll(std::string& bytes, size_t most) {
        std::array<char, 1 << 16> buffer;
        while (bytes.size() <= most) {
            const auto count = Uninterrupted([&] { return m_operations.Read(m_file, buffer.data(), buffer.size()); });
            if (count <= 0) {
                return count == 0;
            }
            bytes.append(buffer.data(), count);
        }
        return true;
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
    fs::create_directories(m_folder, error);
    // The system lets go of the lock however the process ends, so it is never stale. Where nothing can be written, a
    // second copy can do no harm, so the lock is taken only if it can be.
    const std::string lock = m_folder / ".lock";
    m_lock = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_lock < 0) {
        m_lock = open(lock.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (m_lock >= 0 && flock(m_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(m_lock);
        throw DataFolderInUseException(fmt::format("Another running copy of the game is using {}.", Folder()));
    }
}

DiskFileStore::~DiskFileStore() {
    if (m_lock >= 0) {
        close(m_lock);
    }
}

std::optional<std::string> DiskFileStore::Read(std::string_view name) {
    const std::string path = PathOf(name);
    // Without O_NONBLOCK, opening a pipe would wait for a writer that never comes.
    OpenFile file(m_operations, path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (!file.IsOpen() && errno == ENOENT) {
        if (IsLink(path)) {
            throw FileRefusedException(
                fmt::format("Cannot read {}: it leads to {}, which is not there.", path, EndOfLinks(path).string()),
                ENOENT);
        }
        return std::nullopt;
    }
    struct stat status{};
    if (!file.IsOpen() || !file.Status(status)) {
        ThrowRefusal("read", path);
    }
    if (!S_ISREG(status.st_mode)) {
        throw FileRefusedException(fmt::format("Cannot read {}: it is not a plain file.", path), EINVAL);
    }
    const auto size = static_cast<uintmax_t>(status.st_size);
    std::string bytes;
    if (size <= MaxFileBytes) {
        bytes.reserve(size);
        if (!file.ReadAll(bytes, MaxFileBytes)) {
            ThrowRefusal("read", path);
        }
    }
    // The file may have grown since it was looked at.
    if (size > MaxFileBytes || bytes.size() > MaxFileBytes) {
        throw FileRefusedException(fmt::format("Cannot read {}: it is larger than {} MB, which no file of the game is.",
                                               path, MaxFileBytes >> 20),
                                   EFBIG);
    }
    return bytes;
}

bool DiskFileStore::Exists(std::string_view name) {
    const std::string path = PathOf(name);
    const bool exists = m_operations.Access(path) == 0;
    if (!exists && errno != ENOENT) {
        ThrowRefusal("look for", path);
    }
    return exists || IsLink(path);
}

void DiskFileStore::Write(std::string_view name, std::string bytes, FileAccess access) {
    const fs::path path = EndOfLinks(PathOf(name));
    const fs::path folder = path.parent_path();
    const std::string draft = folder / fmt::format(".{}.draft", path.filename().string());
    try {
        WriteDraft(draft, path, bytes, access);
        if (m_operations.Rename(draft, path) != 0) {
            ThrowRefusal("replace", path);
        }
    } catch (const IOException&) {
        m_operations.Unlink(draft);
        throw;
    }
    SyncFolder(folder);
}

void DiskFileStore::Remove(std::string_view name) {
    const std::string path = PathOf(name);
    if (m_operations.Unlink(path) == 0) {
        SyncFolder(m_folder);
    } else if (errno != ENOENT) {
        ThrowRefusal("remove", path);
    }
}

void DiskFileStore::Move(std::string_view name, std::string_view newName) {
    const std::string path = PathOf(name);
    const std::string newPath = PathOf(newName);
    if (m_operations.Rename(path, newPath) == 0) {
        SyncFolder(m_folder);
    } else if (errno != ENOENT) {
        ThrowRefusal("rename", path);
    }
}

std::string DiskFileStore::PathOf(std::string_view name) const {
    CheckName(name);
    return m_folder / name;
}

/// A failure names the file that the player knows of, not the draft.
void DiskFileStore::WriteDraft(const std::string& draft, const std::string& path, std::string_view bytes,
                               FileAccess access) {
    // A draft that a crash left behind would keep its own permissions.
    m_operations.Unlink(draft);
    OpenFile file(m_operations, draft, O_WRONLY | O_CREAT | O_EXCL, access == FileAccess::OwnerOnly ? 0600 : 0666);
    if (!file.IsOpen() || !file.WriteAll(bytes) || !file.Sync() || !file.Close()) {
        ThrowRefusal("write", path);
    }
}

void DiskFileStore::SyncFolder(const fs::path& folder) {
    OpenFile opened(m_operations, folder, O_RDONLY | O_DIRECTORY);
    // Some file systems cannot sync a folder at all, and say so with EINVAL.
    if (!opened.IsOpen() || (!opened.Sync() && errno != EINVAL)) {
        ThrowRefusal("write in", folder);
    }
}

} // namespace Velmor
