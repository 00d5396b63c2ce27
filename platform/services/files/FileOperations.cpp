/*
 * Passes each file operation to its system call and returns the plain result, with the reason for
 * a failure left in errno. DiskFileStore builds on these results and does the retrying and the
 * error messages itself.
 */
#include "platform/services/files/FileOperations.h"

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Velmor {

FileOperations& FileOperations::System() {
    static FileOperations system;
    return system;
}

int FileOperations::Open(const std::string& path, int flags, unsigned mode) {
    // Close-on-exec keeps the descriptor out of programs that this process starts.
    return open(path.c_str(), flags | O_CLOEXEC, mode);
}

int FileOperations::Status(int file, struct stat& status) {
    return fstat(file, &status);
}

std::ptrdiff_t FileOperations::Read(int file, char* buffer, size_t size) {
    return read(file, buffer, size);
}

std::ptrdiff_t FileOperations::Write(int file, const char* bytes, size_t size) {
    return write(file, bytes, size);
}

int FileOperations::Sync(int file) {
    return fsync(file);
}

int FileOperations::Close(int file) {
    return close(file);
}

int FileOperations::Rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str());
}

int FileOperations::Unlink(const std::string& path) {
    return unlink(path.c_str());
}

int FileOperations::Access(const std::string& path) {
    // Asks only whether the path exists, not whether it can be read. A link that leads nowhere
    // counts as absent.
    return access(path.c_str(), F_OK);
}

} // namespace Velmor
