#pragma once

#include <cstddef>
#include <string>

struct stat;

namespace Velmor {

/// The system calls that DiskFileStore is made of, so that a test can fail each in turn. As with the calls themselves,
/// failure is -1 with errno set.
class FileOperations {
public:
    static FileOperations& System();

    virtual ~FileOperations() = default;

    virtual int Open(const std::string& path, int flags, unsigned mode);
    virtual int Status(int file, struct stat& status);
    virtual std::ptrdiff_t Read(int file, char* buffer, size_t size);
    virtual std::ptrdiff_t Write(int file, const char* bytes, size_t size);
    virtual int Sync(int file);
    virtual int Close(int file);
    virtual int Rename(const std::string& from, const std::string& to);
    virtual int Unlink(const std::string& path);
    virtual int Access(const std::string& path);
};

} // namespace Velmor
