#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Errors.h"

namespace Velmor {

/// The system refused an operation on a file, or the file is not one that a store reads. The message names the file.
class FileRefusedException : public IOException {
public:
    /// `error` as errno gives it.
    FileRefusedException(const std::string& message, int error) : IOException(message), m_error(error) {}

    int Error() const { return m_error; }

private:
    int m_error;
};

enum class FileAccess { Normal, OwnerOnly };

/// A write that failed after it had returned.
struct FileFailure {
    std::string name;
    std::string message;
};

/// The files of the data folder. A name is a plain file name: one that could lead elsewhere, or starts with a dot, is
/// an ArgumentException. Whatever the disk refuses is an IOException.
class FileStore {
public:
    /// No file of the data folder is larger; a store refuses to read one that is.
    static constexpr size_t MaxFileBytes = 64 << 20;

    virtual ~FileStore() = default;

    /// None only if there is no such file; a file that cannot be read throws, and so does anything that is not a plain
    /// file, such as a link that leads nowhere.
    virtual std::optional<std::string> Read(std::string_view name) = 0;
    /// Also for something there that cannot be read.
    virtual bool Exists(std::string_view name) = 0;
    /// Whatever goes wrong and whenever the process dies, the file holds all of the old bytes or all of the new.
    virtual void Write(std::string_view name, std::string bytes, FileAccess access = FileAccess::Normal) = 0;
    /// Removing a file that is not there does nothing.
    virtual void Remove(std::string_view name) = 0;
    /// Gives a file another name, replacing any file of that name. Moving one that is not there does nothing.
    virtual void Move(std::string_view name, std::string_view newName) = 0;
    /// Returns once everything written so far is on the disk.
    virtual void Flush() {}
    /// The writes that have failed after they returned, since the last call, in order. It does not wait.
    virtual std::vector<FileFailure> TakeFailures() { return {}; }

    /// Where the files are, for messages.
    virtual std::string Folder() const = 0;

    /// Gives a file that could not be read a name beside it that no other file has, so that a new one can take its
    /// place and nothing of the old is lost: NAME.damaged, then NAME.damaged-2 and on to a ninth, after which the last
    /// copy gives way. Logs what it did and why, for the player to find; a failure to move it is logged too.
    void KeepDamaged(std::string_view name, const std::exception& failure);

protected:
    static void CheckName(std::string_view name);
};

} // namespace Velmor
