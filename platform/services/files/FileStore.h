#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmor {

enum class FileAccess { Normal, OwnerOnly };

/// The files of the data folder. A name is a plain file name: one that could lead elsewhere, or starts with a dot, is
/// an ArgumentException. Whatever the disk refuses is an IOException.
class FileStore {
public:
    virtual ~FileStore() = default;

    /// None only if there is no such file; a file that cannot be read throws.
    virtual std::optional<std::string> Read(std::string_view name) = 0;
    virtual bool Exists(std::string_view name) = 0;
    /// Whatever goes wrong and whenever the process dies, the file holds all of the old bytes or all of the new.
    virtual void Write(std::string_view name, std::string bytes, FileAccess access = FileAccess::Normal) = 0;
    /// Removing a file that is not there does nothing.
    virtual void Remove(std::string_view name) = 0;
    /// Returns once everything written so far is on the disk.
    virtual void Flush() {}
    /// The messages of the writes that have failed after they returned, since the last call. It does not wait.
    virtual std::vector<std::string> TakeFailures() { return {}; }

    /// Where the files are, for messages.
    virtual std::string Folder() const = 0;

protected:
    static void CheckName(std::string_view name);
};

} // namespace Velmor
