/*
 * Queues writes for one worker thread, which hands them to the wrapped store. The mutex guards the
 * queue, the failures and the stop flag, but is not held during the slow calls to that store. One
 * condition variable signals both new work and finished work. A write that fails surfaces later,
 * through Flush or TakeFailures.
 */
#include "platform/services/files/BackgroundFileStore.h"

#include <utility>

#include "core/Errors.h"

namespace Velmor {

// The thread is the last member declared, so all that it uses exists before it starts.
BackgroundFileStore::BackgroundFileStore(std::unique_ptr<FileStore> store)
    : m_store(std::move(store)), m_thread(&BackgroundFileStore::WriteUntilStopped, this) {}

BackgroundFileStore::~BackgroundFileStore() {
    {
        const std::lock_guard lock(m_mutex);
        // Set under the lock, so the worker cannot miss it between checking its condition and
        // going to sleep.
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

std::optional<std::string> BackgroundFileStore::Read(std::string_view name) {
    WaitUntilIdle();
    return m_store->Read(name);
}

bool BackgroundFileStore::Exists(std::string_view name) {
    WaitUntilIdle();
    return m_store->Exists(name);
}

void BackgroundFileStore::Write(std::string_view name, std::string bytes, FileAccess access) {
    CheckName(name);
    const std::lock_guard lock(m_mutex);
    // On a slow disk, a write that has not begun gives way to a newer one of the same file right behind it.
    if (m_queue.size() > 1 && m_queue.back().name == name) {
        // The front entry may already be on its way to the disk, so it is left alone. With A being
        // written and A waiting, a new A replaces the waiting one; with A alone, it queues behind.
        m_queue.pop_back();
    }
    m_queue.push_back({std::string(name), std::move(bytes), access});
    m_changed.notify_all();
}

void BackgroundFileStore::Remove(std::string_view name) {
    WaitUntilIdle();
    m_store->Remove(name);
}

void BackgroundFileStore::Move(std::string_view name, std::string_view newName) {
    WaitUntilIdle();
    m_store->Move(name, newName);
}

void BackgroundFileStore::Flush() {
    WaitUntilIdle();
    // If this throws, the recorded failures stay for a later call.
    m_store->Flush();
    std::vector<FileFailure> failures;
    std::optional<int> error;
    {
        const std::lock_guard lock(m_mutex);
        failures = std::exchange(m_failures, {});
        error = std::exchange(m_firstError, std::nullopt);
    }
    if (failures.empty()) {
        return;
    }
    std::string message;
    for (const FileFailure& failure : failures) {
        message += (message.empty() ? "" : " ") + failure.message;
    }
    if (error) {
        throw FileRefusedException(message, *error);
    }
    throw IOException(message);
}

std::vector<FileFailure> BackgroundFileStore::TakeFailures() {
    const std::lock_guard lock(m_mutex);
    m_firstError.reset();
    return std::exchange(m_failures, {});
}

void BackgroundFileStore::WriteUntilStopped() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_changed.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        // Stopping alone does not end the loop: writes still queued are carried out first.
        if (m_queue.empty()) {
            return;
        }
        PendingWrite write = std::move(m_queue.front());
        lock.unlock();
        try {
            m_store->Write(write.name, std::move(write.bytes), write.access);
            lock.lock();
        } catch (const std::exception& error) {
            const auto* refusal = dynamic_cast<const FileRefusedException*>(&error);
            lock.lock();
            // Only the first failure since the last report may set the code, so a later refusal
            // does not lend its code to an earlier failure of another kind.
            if (m_failures.empty() && refusal) {
                m_firstError = refusal->Error();
            }
            m_failures.push_back({std::move(write.name), error.what()});
        }
        // Removed only after the attempt, so that an empty queue also means no write is under way,
        // as WaitUntilIdle needs.
        m_queue.pop_front();
        m_changed.notify_all();
    }
}

void BackgroundFileStore::WaitUntilIdle() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_queue.empty(); });
}

} // namespace Velmor
