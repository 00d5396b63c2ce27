#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/services/files/FileStore.h"

namespace Velmor {

/// Writes to another store on a thread of its own, in order, so that saving does not hold up a frame. Everything but
/// Write first waits for the writes before it, and so does the destructor.
class BackgroundFileStore final : public FileStore {
public:
    explicit BackgroundFileStore(std::unique_ptr<FileStore> store);
    ~BackgroundFileStore() override;

    std::optional<std::string> Read(std::string_view name) override;
    bool Exists(std::string_view name) override;
    void Write(std::string_view name, std::string bytes, FileAccess access = FileAccess::Normal) override;
    void Remove(std::string_view name) override;
    void Move(std::string_view name, std::string_view newName) override;
    /// Throws if a write has failed that TakeFailures has not told of.
    void Flush() override;
    std::string Folder() const override { return m_store->Folder(); }
    std::vector<FileFailure> TakeFailures() override;

private:
    struct PendingWrite {
        std::string name;
        std::string bytes;
        FileAccess access;
    };

    void WriteUntilStopped();
    void WaitUntilIdle();

    std::unique_ptr<FileStore> m_store;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    /// The first one stays here while it is being written.
    std::deque<PendingWrite> m_queue;
    std::vector<FileFailure> m_failures;
    /// What the disk gave as the first reason, if it gave one.
    std::optional<int> m_firstError;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace Velmor
