#include "platform/services/files/BackgroundFileStore.h"

#include <utility>

#include <fmt/format.h>

#include "core/Errors.h"

namespace Velmor {

BackgroundFileStore::BackgroundFileStore(std::unique_ptr<FileStore> store)
    : m_store(std::move(store)), m_thread(&BackgroundFileStore::WriteUntilStopped, this) {}

BackgroundFileStore::~BackgroundFileStore() {
    {
        const std::lock_guard lock(m_mutex);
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
        m_queue.pop_back();
    }
    m_queue.push_back({std::string(name), std::move(bytes), access});
    m_changed.notify_all();
}

void BackgroundFileStore::Remove(std::string_view name) {
    WaitUntilIdle();
    m_store->Remove(name);
}

void BackgroundFileStore::Flush() {
    WaitUntilIdle();
    m_store->Flush();
    if (const std::vector<std::string> failures = TakeFailures(); !failures.empty()) {
        throw IOException(fmt::to_string(fmt::join(failures, " ")));
    }
}

std::vector<std::string> BackgroundFileStore::TakeFailures() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_failures, {});
}

void BackgroundFileStore::WriteUntilStopped() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_changed.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_queue.empty()) {
            return;
        }
        PendingWrite write = std::move(m_queue.front());
        lock.unlock();
        try {
            m_store->Write(write.name, std::move(write.bytes), write.access);
            lock.lock();
        } catch (const std::exception& error) {
            lock.lock();
            m_failures.emplace_back(error.what());
        }
        m_queue.pop_front();
        m_changed.notify_all();
    }
}

void BackgroundFileStore::WaitUntilIdle() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_queue.empty(); });
}

} // namespace Velmor
